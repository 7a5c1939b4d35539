#include "ControlClasses.h"

#include "gui/controls/TBevel.h"
#include "gui/controls/TButton.h"
#include "gui/controls/TEdit.h"
#include "gui/controls/TLabel.h"
#include "gui/controls/TUpDown.h"
#include "gui/grid/TStringGrid.h"

#include <array>
#include <utility>

namespace {

template <class Control> QWidget *Create(QWidget *parent)
{
    return new Control(parent);
}

constexpr std::array<std::pair<QByteArrayView, ControlFactory>, 6> Classes{{
    {"TBevel", &Create<TBevel>},
    {"TButton", &Create<TButton>},
    {"TEdit", &Create<TEdit>},
    {"TLabel", &Create<TLabel>},
    {"TStringGrid", &Create<TStringGrid>},
    {"TUpDown", &Create<TUpDown>},
}};

} // namespace

ControlFactory FindControlClass(QByteArrayView className)
{
    for (const auto &[name, factory] : Classes) {
        if (name == className)
            return factory;
    }
    return nullptr;
}
