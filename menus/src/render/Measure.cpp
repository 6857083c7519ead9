// Measuring an entry for WM_MEASUREITEM.
#include <XEVBitmapItem.h>
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>
#include <vcl/ShortCuts.h>
#include <win/WinGdi.h>
#include <win/WinUser.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "item/MenuError.h"
#include "item/TreeChanges.h"
#include "render/SideBarSettings.h"

namespace {

// A canvas on the screen's device context, released on every way out.
class TScreenCanvas {
 public:
  TScreenCanvas() : FDC(win::GetDC(nullptr)) {
    if (!FDC) vcl::OutOfResources();
    FCanvas.SetHandle(FDC);
  }
  ~TScreenCanvas() {
    FCanvas.SetHandle(nullptr);
    win::ReleaseDC(nullptr, FDC);
  }
  TScreenCanvas(const TScreenCanvas&) = delete;
  TScreenCanvas& operator=(const TScreenCanvas&) = delete;
  vcl::TCanvas& Canvas() { return FCanvas; }

 private:
  win::HDC FDC;
  vcl::TCanvas FCanvas;
};

// The caption's extent over the menu's three fonts; the font of the largest width (the earlier
// one at equal widths) is left selected, since every further width is taken in it.
vcl::TPoint CaptionExtent(vcl::TCanvas& Canvas, const TXEVMenu* Menu, const vcl::String& Text) {
  vcl::TPoint extent;
  vcl::TFont* measuring = nullptr;
  // The text measures the same in a font that makes the same GDI font as the one before
  // (often all three do).
  const vcl::TFont* measured = nullptr;
  win::SIZE size{};
  for (vcl::TFont* font : {Menu->SelectedFont(), Menu->DividerFont(), Menu->MenuFont()}) {
    if (!measured || !font->MakesTheSameFontAs(measured)) {
      Canvas.SetFont(font);
      size = Canvas.TextExtent(Text);
      measured = font;
    }
    if (size.cx > extent.x) {
      extent.x = size.cx;
      measuring = font;
    }
    extent.y = std::max<win::LONG>(extent.y, size.cy);
  }
  // Without any width the last font stays selected.
  if (measuring) Canvas.SetFont(measuring);
  return extent;
}

// Every entry of a submenu reserves the room of the submenu's widest shortcut, hidden entries
// included. Measuring a popup asks once per entry, so the answer is kept for the last few
// submenus and fonts until an item tree changes (a shortcut set, an entry added or removed).
int ShortCutColumn(vcl::TCanvas& Canvas, const TXEVMenuItem* Parent) {
  struct Known {
    const TXEVMenuItem* parent = nullptr;
    unsigned generation = 0;
    win::LOGFONTA font{};
    int width = 0;
  };
  static std::array<Known, 4> known;
  static std::size_t next = 0;
  win::LOGFONTA font{};
  win::GetObjectA(win::GetCurrentObject(Canvas.Handle(), win::OBJ_FONT), sizeof font, &font);
  for (const Known& k : known)
    if (k.parent == Parent && k.generation == ItemTreesGeneration() && std::memcmp(&k.font, &font, sizeof font) == 0)
      return k.width;
  int widest = 0;
  for (int i = 0; i < Parent->Count(); ++i)
    widest = std::max(widest, Canvas.TextWidth(vcl::ShortCutToText(Parent->Items(i)->ShortCut())));
  known[next] = Known{Parent, ItemTreesGeneration(), font, widest};
  next = (next + 1) % known.size();
  return widest;
}

}  // namespace

void TXEVMenuItem::MeasureMenuItem(vcl::TWMMeasureItem& Message) {
  win::MEASUREITEMSTRUCT* measure = Message.MeasureItemStruct();
  if (!measure) throw vcl::EInvalidOperation("WM_MEASUREITEM without a MEASUREITEMSTRUCT");
  const TXEVMenu* menu = GetXEVMenu();
  if (!menu) RaiseNotInMenu(Name());

  TScreenCanvas screen;
  vcl::TCanvas& canvas = screen.Canvas();
  const vcl::String text = FCaption.empty() ? vcl::String("W") : FCaption;
  const vcl::TPoint extent = CaptionExtent(canvas, menu, text);
  const int widthOfW = canvas.TextWidth("W");
  const bool popup = !ValidateType();
  vcl::TBitmap* bitmap = IsBitmapEntry() ? FAsBitmapItem->Bitmap() : nullptr;

  int width;
  if (popup) {
    int left = ImageInMenuNoRoot() ? menu->Images()->Width() + 4 : widthOfW;
    const TXEVSubMenu* submenu = FParent->SubMenuDetails();
    if (ShowsSideBarBeside(this, submenu)) left += DrawnBarWidth(submenu);
    const int content = bitmap ? bitmap->Width() : canvas.TextWidth(text + '\t');
    width = left + content + ShortCutColumn(canvas, FParent);
    // Room for the submenu arrow.
    if (Count() > 0) width += canvas.TextWidth("\t");
  } else {
    // A bitmap entry on the bar is drawn at the entry's left edge with its caption, when shown,
    // centred across the entry: the entry is as wide as the wider of the two.
    width = bitmap ? std::max<int>(bitmap->Width(), extent.x) : extent.x;
  }
  int height = bitmap ? bitmap->Height() : extent.y;
  if (HasImage()) height = std::max(height, menu->Images()->Height() + 3);
  height = std::max(height, win::GetSystemMetrics(win::SM_CYMENU));

  measure->itemWidth = static_cast<win::UINT>(width + 2);
  measure->itemHeight = static_cast<win::UINT>(height);
  FMeasuredHeight = static_cast<vcl::Cardinal>(height);
  FMeasuredWidth = widthOfW + width + 2;
  ChildSizeChanged();
  // The menu manager keeps this answer until the entry changes, and the siblings' answers
  // depend on this one's shortcut and break.
  if (FParent) FParent->FEntriesInStep = false;
}
