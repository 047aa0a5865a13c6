/*
 * Gives the word for a parameter type used in AddParameter's mismatch warning; the last return
 * covers values outside the enum.
 */
#include "platform/anim/AnimatorParameter.h"

namespace engine {

const char* ToString(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger: return "trigger";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
    }
    return "?";
}

}  // namespace engine
