#pragma once

// The small value types that controls, form descriptions and handlers share.

#include <QFlags>
#include <QObject>

// Handlers receive their sender as a plain object, whatever control raised the event.
using TObject = QObject;

// Key codes as handlers see them: the platform-neutral virtual key numbers.
using WORD = unsigned short;
inline constexpr WORD VK_BACK = 8;
inline constexpr WORD VK_TAB = 9;
inline constexpr WORD VK_RETURN = 13;
inline constexpr WORD VK_ESCAPE = 27;
inline constexpr WORD VK_UP = 38;
inline constexpr WORD VK_DOWN = 40;

enum TShiftStateElement
{
    ssShift = 0x1,
    ssAlt = 0x2,
    ssCtrl = 0x4
};
using TShiftState = QFlags<TShiftStateElement>;

// Which arrow of an up-down was pressed.
enum TUDBtnType
{
    btNext,
    btPrev
};

// Enumerations that form descriptions name by their identifiers.
namespace Published {
Q_NAMESPACE

// System colours follow the platform palette; the others are fixed RGB colours.
enum TColor : int
{
    clBtnFace = -0x0F,
    clWindow = -0x05,
    clWindowText = -0x08,
    clAqua = 0x00FFFF,
};
Q_ENUM_NS(TColor)

enum TBevelShape
{
    bsTopLine
};
Q_ENUM_NS(TBevelShape)

enum TGridOption
{
    goFixedVertLine = 0x01,
    goFixedHorzLine = 0x02,
    goVertLine = 0x04,
    goHorzLine = 0x08,
    goRangeSelect = 0x10,
    goEditing = 0x20,
};
Q_DECLARE_FLAGS(TGridOptions, TGridOption)
Q_FLAG_NS(TGridOptions)

} // namespace Published

Q_DECLARE_OPERATORS_FOR_FLAGS(Published::TGridOptions)

using Published::bsTopLine;
using Published::clAqua;
using Published::clBtnFace;
using Published::clWindow;
using Published::clWindowText;
using Published::goEditing;
using Published::goFixedHorzLine;
using Published::goFixedVertLine;
using Published::goHorzLine;
using Published::goRangeSelect;
using Published::goVertLine;
using Published::TBevelShape;
using Published::TColor;
using Published::TGridOption;
using Published::TGridOptions;
