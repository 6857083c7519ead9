#pragma once
// TXEVMainMenu: a form's owner-drawn menu bar. Its top-level items are the bar's entries; the
// bar is attached to the owning form's window by the component itself (the platform's form does
// not know it), at most one per form and no platform main menu beside it.
//
// Merging another main menu's items into the bar, and the three operations through which an OLE
// container shares the bar with an in-place server, are the application's to call; nothing in
// the package calls them.
#include <span>

#include <vcl/Classes.h>
#include <win/WinMenu.h>

#include <XEVMenuBase.h>

class TXEVMainMenu : public TXEVMenu {
  XEV_CLASS(TXEVMainMenu, TXEVMenu)
  static void DescribeProperties(vcl::TPropertyListBuilder& Builder);
  explicit TXEVMainMenu(vcl::TComponent* AOwner) : TXEVMenu(AOwner, TXEVMenuKind::MainMenu) {}

  // Stored, and a change asks the window to refresh the menu; nothing merges because of it.
  bool AutoMerge() const { return FAutoMerge; }
  void SetAutoMerge(bool Value);

  // The shared in-place menu while one is set, else the bar built from the items.
  win::HMENU GetHandle() override;
  // Redraws the bar when its menu image changed; the arguments are not used.
  void MenuChanged(vcl::TObject* Sender, vcl::TMenuItem* Source, bool Rebuild) override;
  // Called when an entry of the bar, or anything below one, has changed (the root item's
  // children report here rather than through the root's change event): redraws the bar if its
  // top level changed and asks the window to refresh the menu.
  virtual void ItemChanged();

  // Shows Menu's top-level items in this bar, placed by group index (a group of Menu replaces
  // this bar's group of the same number); nil ends a merge. A later Merge replaces the earlier.
  void Merge(TXEVMainMenu* Menu);
  // Ends the merge only when Menu is the menu merged in.
  void Unmerge(TXEVMainMenu* Menu);

  // The shortcuts below the bar's top-level items (merged ones included) whose group index is
  // one of Groups, as a new accelerator table the caller owns: an item with a shortcut gives
  // one record and hides its sub-items, an item without one passes the search on to its
  // sub-items. Visibility and enabled state do not count. No shortcut found: AccelTable and
  // AccelCount 0. When the table cannot be made AccelTable is 0 and AccelCount the records'
  // number.
  void GetOle2AcceleratorTable(win::HACCEL& AccelTable, int& AccelCount, std::span<const int> Groups);
  // Appends to SharedMenu, in bar order, every top-level item whose group index is one of
  // Groups (once for each time it is listed), counting them in Widths[group index]; Widths is
  // cleared first. EListError, with nothing changed, for a value of Groups that is not an index
  // of Widths.
  void PopulateOle2Menu(win::HMENU SharedMenu, std::span<const int> Groups, std::span<vcl::Integer> Widths);
  // From now on the component works on Handle (its entries re-flagged, owner-draw lookups and
  // the menu image) instead of its bar; 0 returns to the bar. Attaching it to a window is the
  // caller's business.
  void SetOle2MenuHandle(win::HMENU Handle);

 private:
  win::HMENU FOle2Menu = nullptr;
  bool FAutoMerge = false;
};
