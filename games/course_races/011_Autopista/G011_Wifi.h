#pragma once
// The mode object of the networked race. Here it only stays in the scene when Wifi is the mode in
// play (removing itself otherwise); the networked race builds on it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace N011_Autopista {

class G011_Wifi : public engine::Component {
public:
    static inline engine::Ref<G011_Wifi> instance;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace N011_Autopista
