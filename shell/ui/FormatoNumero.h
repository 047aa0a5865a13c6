#pragma once
// Scores and totals as the menus print them: whole numbers without decimals, others in their
// shortest exact decimal form with a point ("2.5", "-1", "1000000").
#include <string>

namespace shell {

class FormatoNumero {
public:
    static std::string General(float valor);
};

}  // namespace shell
