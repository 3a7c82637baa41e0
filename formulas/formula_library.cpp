#include "formula_library.h"

#include <array>
#include <initializer_list>

#include "codec.h"
#include "formula_form.h"

namespace engcalc {
namespace {

// The list texts "name：result=rightHandSide" of the templates, an empty row wherever a
// discipline has no template.
std::array<std::vector<Text>, 4> buildRows() {
    static const Text colon = cp936("：");
    std::array<std::vector<Text>, 4> rows;
    for (const FormulaTemplate& t : FormulaTemplates()) {
        std::vector<Text>& list = rows.at(static_cast<std::size_t>(t.discipline));
        list.resize(static_cast<std::size_t>(t.row) + 1);
        list.back() = t.name + colon + t.resultName + "=" + t.rightHandSide;
    }
    return rows;
}

const std::array<std::vector<Text>, 4>& library() {
    static const std::array<std::vector<Text>, 4> rows = buildRows();
    return rows;
}

} // namespace

const std::vector<Text>& FormulaDisciplines() {
    static const std::vector<Text> names = [] {
        std::vector<Text> out;
        for (const char* name : {"数学", "结构力学", "材料力学", "机械液压"}) {
            out.push_back(cp936(name));
        }
        return out;
    }();
    return names;
}

const std::vector<Text>* FormulaRows(int index) {
    if (index < 0 || index >= static_cast<int>(library().size())) {
        return nullptr;
    }
    return &library()[static_cast<std::size_t>(index)];
}

} // namespace engcalc
