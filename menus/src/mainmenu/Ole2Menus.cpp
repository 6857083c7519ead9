// Sharing the bar with an OLE in-place server: its accelerators, the shared menu, and the
// component working on that menu while it is set.
#include <XEVMainMenu.h>
#include <XEVMenuItem.h>
#include <vcl/ShortCuts.h>
#include <vcl/SysUtils.h>

#include <algorithm>
#include <vector>

namespace {

bool InGroups(const TXEVMenuItem* Item, std::span<const int> Groups) {
  return std::find(Groups.begin(), Groups.end(), Item->GroupIndex()) != Groups.end();
}

// Modifiers move from the shortcut's high bits to fVirt, and the low byte stays as the virtual
// key. Ctrl+S, 0x4053, becomes key 0x53 with FCONTROL added. The command is the item's own
// identifier, so the key press arrives as the menu choice would.
win::ACCEL AccelOf(const TXEVMenuItem* Item) {
  const vcl::TShortCut key = Item->ShortCut();
  win::ACCEL accel{};
  accel.fVirt = win::FVIRTKEY | win::FNOINVERT;
  if (key & vcl::scCtrl) accel.fVirt |= win::FCONTROL;
  if (key & vcl::scAlt) accel.fVirt |= win::FALT;
  if (key & vcl::scShift) accel.fVirt |= win::FSHIFT;
  accel.key = static_cast<win::WORD>(key & 0xFF);
  accel.cmd = Item->Command();
  return accel;
}

// An item's shortcut stands for everything below it.
void CollectAccels(const TXEVMenuItem* Item, std::vector<win::ACCEL>& Accels) {
  if (Item->ShortCut() != 0) {
    Accels.push_back(AccelOf(Item));
    return;
  }
  for (int i = 0; i < Item->Count(); ++i) CollectAccels(Item->Items(i), Accels);
}

}  // namespace

// While a shared menu is set it hides the bar's own handle from callers; the own one is neither
// replaced nor destroyed.
win::HMENU TXEVMainMenu::GetHandle() { return FOle2Menu ? FOle2Menu : inherited::GetHandle(); }

// The caller owns the table and must destroy it. Without a shortcut in the requested groups the
// table is null and the count 0, as Windows makes no empty table.
void TXEVMainMenu::GetOle2AcceleratorTable(win::HACCEL& AccelTable, int& AccelCount, std::span<const int> Groups) {
  std::vector<win::ACCEL> accels;
  IterateByGroup(
      [&](TXEVMenuItem* Item) {
        if (InGroups(Item, Groups)) CollectAccels(Item, accels);
        return false;
      },
      Items()->Merged(), Items());
  AccelTable = nullptr;
  const int count = static_cast<int>(accels.size());
  if (count != 0) AccelTable = win::CreateAcceleratorTableA(accels.data(), count);
  AccelCount = count;
}

// Widths is indexed by group number, not by position in Groups: with Groups 0 and 2, two items of
// group 0 and one of group 2 give 2, 0, 1.
void TXEVMainMenu::PopulateOle2Menu(win::HMENU SharedMenu, std::span<const int> Groups,
                                    std::span<vcl::Integer> Widths) {
  // Checked before anything changes: a group outside the widths would be counted past their end.
  for (const int group : Groups)
    if (group < 0 || static_cast<std::size_t>(group) >= Widths.size())
      throw vcl::EListError(
          vcl::Format("Group %d is not an index of the widths (0 to %d)", group, static_cast<int>(Widths.size()) - 1));
  std::fill(Widths.begin(), Widths.end(), 0);
  IterateByGroup(
      [&](TXEVMenuItem* Item) {
        for (const int group : Groups) {
          if (group != Item->GroupIndex()) continue;
          ++Widths[static_cast<std::size_t>(group)];
          Item->AppendTo(SharedMenu);
        }
        return false;
      },
      Items()->Merged(), Items());
}

// Null brings back the bar's own menu. The field is set before the news goes out, so that a window
// asking for the handle in response gets the new one.
void TXEVMainMenu::SetOle2MenuHandle(win::HMENU Handle) {
  FOle2Menu = Handle;
  ItemChanged();
}
