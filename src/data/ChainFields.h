#pragma once

#include "platform/db/FieldDef.h"

#include <vector>

// The persistent fields of each client dataset, in their order.
class ChainFields {
public:
    static std::vector<FieldDef> componentes();
    static std::vector<FieldDef> compNome();
    static std::vector<FieldDef> sinonimos(); // also SinoNome
    static std::vector<FieldDef> usuarios();
    static std::vector<FieldDef> estacoes();
    static std::vector<FieldDef> forneced();
    static std::vector<FieldDef> estLote();
    static std::vector<FieldDef> gruposF();
    static std::vector<FieldDef> tutorial();
    static std::vector<FieldDef> cotDolar();
};
