// A change of a built menu writes only the native entries it concerns. Whatever the sequence of
// changes, the native menus must end up as a rebuild of every menu from the items gives.
#include <win/Desktop.h>
#include <win/WinBase.h>
#include <win/WinMenu.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "MenuFixture.h"

namespace {

// Every field of every entry of Menu and of the submenus it opens, one line per entry.
void Describe(win::HMENU Menu, int Depth, std::vector<std::string>& Lines) {
  for (int i = 0; i < win::GetMenuItemCount(Menu); ++i) {
    char text[128] = "";
    win::MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = win::MIIM_TYPE | win::MIIM_STATE | win::MIIM_ID | win::MIIM_SUBMENU | win::MIIM_CHECKMARKS |
                 win::MIIM_DATA | win::MIIM_BITMAP;
    // The call writes its results back into the structure, including the text length, so the
    // structure and the buffer are set up anew for each entry.
    info.dwTypeData = text;
    info.cch = sizeof text;
    std::ostringstream line;
    if (!win::GetMenuItemInfoA(Menu, static_cast<win::UINT>(i), win::TRUE, &info)) {
      // An entry that cannot be read still gets its line, so the line count stays comparable. Its
      // submenu field is still null, so nothing is walked below it.
      line << Depth << " #" << i << " unreadable";
    } else {
      // A text entry has no type flag of its own and is known by the absence of these three. For
      // the others dwTypeData is not a string to read, so it is printed as a number.
      const bool textEntry = !(info.fType & (win::MFT_OWNERDRAW | win::MFT_SEPARATOR | win::MFT_BITMAP));
      // Identifiers, submenu handles and item data go in as raw values. Two descriptions therefore
      // match only within one build of the menu, and only if a rebuild keeps the same handles and
      // identifiers.
      line << Depth << " #" << i << " type " << info.fType << " state " << info.fState << " id " << info.wID
           << " submenu " << info.hSubMenu << " data " << info.dwItemData << " checks " << info.hbmpChecked << '/'
           << info.hbmpUnchecked << " bitmap " << info.hbmpItem << " content "
           << (textEntry ? std::string(text) : std::to_string(reinterpret_cast<win::UINT_PTR>(info.dwTypeData)));
    }
    Lines.push_back(line.str());
    // A submenu's lines directly follow the entry that opens it, and the depth tells the levels
    // apart.
    if (info.hSubMenu) Describe(info.hSubMenu, Depth + 1, Lines);
  }
}

std::vector<std::string> Describe(win::HMENU Menu) {
  std::vector<std::string> lines;
  Describe(Menu, 0, lines);
  return lines;
}

// Deepest first, every item that has a native menu fills it again from its children.
void RebuildAll(TXEVMenuItem* Item) {
  for (int i = 0; i < Item->Count(); ++i) RebuildAll(Item->Items(i));
  // Items that open no native menu have no handle and are skipped.
  if (Item->Handle()) Item->RebuildHandle();
}

class NativeEntries : public MenuTest {
 protected:
  TXEVMenuItem* Entry(const vcl::String& Caption, TXEVMenuItem* Parent, char Key = 0) {
    TXEVMenuItem* item = NewItem(Caption);
    // Set before the item joins, so that the first native entry written for it already has the
    // shortcut. A zero key leaves the item without one.
    if (Key) item->SetShortCut(vcl::ShortCut(Key, {vcl::ssCtrl}));
    Parent->Add(item);
    return item;
  }
  // The built menu every sequence starts from: a, sub1 (x, y, z), b, sub2 (p, q).
  void Build(bool NewStyles) {
    fMenu = new TXEVPopupMenu(fOwner);
    fMenu->SetNewStyles(NewStyles);
    TXEVMenuItem* root = fMenu->Items();
    a = Entry("&a", root, 'A');
    sub1 = Entry("sub&1", root);
    x = Entry("x", sub1, 'X');
    y = Entry("y", sub1);
    z = Entry("z", sub1, 'Z');
    b = Entry("&b", root);
    sub2 = Entry("sub&2", root);
    p = Entry("p", sub2);
    q = Entry("q", sub2, 'Q');
    // The native menu must exist before a sequence runs. Otherwise the changes would only be
    // gathered by the first build, and no single entry would be updated.
    fMenu->GetHandle();
  }
  TXEVMenuItem* Root() const { return fMenu->Items(); }

  TXEVPopupMenu* fMenu = nullptr;
  // Some sequences delete these items and leave the pointers dangling; Build sets all of them
  // again before the next run.
  TXEVMenuItem *a = nullptr, *sub1 = nullptr, *x = nullptr, *y = nullptr, *z = nullptr, *b = nullptr, *sub2 = nullptr,
               *p = nullptr, *q = nullptr;
};

struct Sequence {
  const char* name;
  std::function<void()> run;
};

TEST_F(NativeEntries, EverySequenceEndsAsARebuildWouldLeaveIt) {
  const auto bitmapEntry = [](TXEVMenuItem* Item) {
    vcl::TBitmap picture;
    picture.SetSize(12, 12);
    Item->AsBitmapItem()->SetBitmap(&picture);
  };
  // The lambdas capture the fixture, not the items, so one table serves every run: the pointers
  // are read when a sequence runs, after Build has renewed them.
  const std::vector<Sequence> sequences = {
      {"appended at either level",
       [this] {
         Entry("c", Root(), 'C');
         Entry("w", sub1);
       }},
      {"inserted at the front and in the middle",
       [this] {
         Root()->Insert(0, NewItem("first"));
         sub1->Insert(1, NewItem("middle"));
         sub2->Insert(2, NewItem("last"));
       }},
      {"a new submenu filled after it joined",
       [this] {
         // It joins as an ordinary entry without children, and only the first child turns it into
         // one that opens a submenu.
         TXEVMenuItem* sub3 = Entry("sub3", Root());
         for (char key : {'J', 'K', 'L'}) Entry(vcl::String(1, key), sub3, key);
       }},
      {"a child item gains a submenu",
       [this] {
         Entry("y1", y);
         y->Insert(0, NewItem("y0"));
       }},
      {"deleted first, middle and last",
       [this] {
         Root()->Delete(0);
         sub1->Delete(1);
         sub2->Delete(1);
       }},
      {"a submenu emptied and filled again",
       [this] {
         delete p;
         delete q;
         Entry("r", sub2);
         delete x;
         delete y;
         delete z;
       }},
      {"an item with a submenu freed", [this] { delete sub1; }},
      {"hidden, shown, and changed around hidden entries",
       [this] {
         b->SetVisible(false);
         // List positions count hidden items, native ones do not. The new item is at list position
         // 3 of a, sub1, b, but its native entry is number 2.
         Root()->Insert(3, NewItem("after hidden b"));
         Root()->Insert(2, NewItem("before hidden b"));
         a->SetVisible(false);
         // Now at list position 5 with a and b hidden, so the entry to rewrite is native number 3.
         sub2->SetCaption("sub2 after two hidden");
         b->SetVisible(true);
         delete a;
         y->SetVisible(false);
         z->SetVisible(false);
         // This removes z, which is hidden and has no native entry; the entry of x must not be
         // taken in its place.
         sub1->Delete(2);
         x->SetVisible(false);  // a submenu with no entry shown
       }},
      {"moved across the list and between lists",
       [this] {
         a->SetVisible(false);
         sub2->SetMenuIndex(0);
         b->SetMenuIndex(1);
         z->SetMenuIndex(0);
         // An item that still has a parent is refused by Insert, so it leaves the first list
         // before joining the other.
         sub1->Remove(y);
         sub2->Insert(1, y);
       }},
      {"the properties an entry shows",
       [this, bitmapEntry] {
         a->SetCaption("&A changed");
         x->SetShortCut(vcl::ShortCut('M', {vcl::ssShift}));
         y->SetChecked(true);
         z->SetRadioItem(true);
         z->SetChecked(true);
         p->SetEnabled(false);
         sub1->SetEnabled(false);  // an entry that opens a submenu
         q->SetDivider(true);
         // Only the plain style keeps column breaks; with the new styles the item stores none.
         b->SetBreak(mbBarBreak);
         p->SetBreak(mbBreak);
         bitmapEntry(y);
         sub2->SetSystemItem(sicMinimize);
         x->SetImageIndex(0);
         x->SetDefault(true);
         // The item that loses the default state sends no event of its own, yet its native entry
         // must lose the mark too.
         y->SetDefault(true);  // the default moves on
       }},
  };
  struct Style {
    const char* name;
    bool newStyles;
    win::DWORD version;
  };
  // Ten sequences under three styles make thirty runs, each on a newly built menu.
  for (const Style style :
       {Style{"owner-drawn", true, win::xev::kVersionWindowsNT4}, Style{"plain", false, win::xev::kVersionWindowsNT4},
        Style{"older insertion call", true, win::xev::kVersionWin32s}}) {
    for (const Sequence& sequence : sequences) {
      SCOPED_TRACE(std::string(style.name) + ": " + sequence.name);
      win::xev::SetEmulatedVersion(style.version);
      Build(style.newStyles);
      sequence.run();
      // Taken before the rebuild, which refills the same native menus and would hide any
      // difference.
      const std::vector<std::string> changed = Describe(fMenu->GetHandle());
      RebuildAll(Root());
      // A mismatch does not end the test, so the version is still put back and the menu freed
      // before the next run.
      EXPECT_EQ(changed, Describe(fMenu->GetHandle()));
      win::xev::SetEmulatedVersion(win::xev::kVersionWindowsNT4);
      delete fMenu;
    }
  }
}

}  // namespace
