#pragma once
// The package's enumerations, small types and event types.
#include <vcl/Closure.h>
#include <vcl/System.h>
#include <vcl/TypInfo.h>

namespace vcl {
class TMenuItem;
class TObject;
}  // namespace vcl

enum TXEVMenuBreak { mbNone, mbBreak, mbBarBreak };
XEV_ENUM_TYPEINFO(TXEVMenuBreak, mbNone, mbBreak, mbBarBreak)

enum TXEVSystemItem {
  sicNone,
  sicRestore,
  sicMaximize,
  sicMinimize,
  sicSize,
  sicMove,
  sicClose,
  sicContextHelp,
  sicTaskList,
  sicMonitorPower
};
XEV_ENUM_TYPEINFO(TXEVSystemItem, sicNone, sicRestore, sicMaximize, sicMinimize, sicSize, sicMove, sicClose,
                  sicContextHelp, sicTaskList, sicMonitorPower)

enum TXEVBackgroundType { btCenter, btTiled };
XEV_ENUM_TYPEINFO(TXEVBackgroundType, btCenter, btTiled)

enum TXEVSelectType { selNormal, selRaised, selSunken };
XEV_ENUM_TYPEINFO(TXEVSelectType, selNormal, selRaised, selSunken)

enum TXEVFindItemKind { fkCommand, fkHandle, fkShortCut };
XEV_ENUM_TYPEINFO(TXEVFindItemKind, fkCommand, fkHandle, fkShortCut)

// Width of a side bar in pixels, declared as the range 1..40 and held in a byte; values outside
// the range are stored as given.
using TXEVBarWidth = vcl::Byte;
constexpr TXEVBarWidth kXEVBarWidthMin = 1;
constexpr TXEVBarWidth kXEVBarWidthMax = 40;

// An item's change: Source is the item that changed (nil for a root item), Rebuild whether the
// native menu holding it must be rebuilt.
using TXEVMenuChangeEvent = vcl::TClosure<void(vcl::TObject* Sender, vcl::TMenuItem* Source, bool Rebuild)>;
// A menu's hint event: the long and the short part of the selected item's hint.
using TXEVOnHint = vcl::TClosure<void(vcl::TObject* Sender, const vcl::String& LongHint, const vcl::String& Hint)>;
