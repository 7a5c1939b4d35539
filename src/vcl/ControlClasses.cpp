#include "ControlClasses.h"

#include "TBevel.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TStringGrid.h"
#include "TUpDown.h"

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
