#pragma once
// The rendering tests' fixture: the package loaded afresh (an empty side-bar cache), a form
// with a popup menu and a menu bar, and the records the menu manager sends: each entry measured
// with WM_MEASUREITEM's structure, then painted with WM_DRAWITEM's into a target bitmap at the
// rectangle the manager lays out (entries stacked from the popup's 3-pixel frame).
#include <gtest/gtest.h>

#include <XEVMenu.h>
#include <XEVMenuRender.h>

#include <memory>
#include <vector>

#include "MenuItems.h"
#include "SolidBitmap.h"

namespace rendertest {

using namespace vcl;

// A colour that no painting step uses, to see which pixels a paint left alone.
constexpr TColor kPoison = 0x00FF7F;
constexpr int kFrame = 3;

using xevtest::SolidBitmap;

// The rectangle of an entry and the state bits it is painted with.
struct Entry {
  TXEVMenuItem* Item;
  win::RECT Rect;
};

// The helpers are public so that the table cases' builders can use them.
class RenderTest : public ::testing::Test {
 public:
  void SetUp() override {
    fPackage = LoadPackage("XEVMenusC40");
    fForm = new TForm(nullptr);
    fPopup = new TXEVPopupMenu(fForm);
  }
  void TearDown() override {
    delete fForm;
    UnloadPackage(fPackage);
  }

  TXEVMenuItem* Add(TXEVMenuItem* Parent, const String& Caption, TShortCut ShortCut = 0) {
    return AddItem(fForm, Parent, Caption, ShortCut);
  }
  // A submenu of the popup: the parent item whose children are the entries.
  TXEVMenuItem* NewSubmenu(std::initializer_list<const char*> Captions) {
    TXEVMenuItem* parent = Add(fPopup->Items(), "parent");
    for (const char* caption : Captions) Add(parent, caption);
    return parent;
  }
  TImageList* NewImages(int Count, int Size = 16) {
    auto* images = new TImageList(fForm);
    images->SetWidth(Size);
    images->SetHeight(Size);
    for (int i = 0; i < Count; ++i) {
      // Image i: a white square with a black inner block and a coloured dot, so that the normal
      // rendering and the embossed one (black pixels only) tell apart.
      auto picture = SolidBitmap(Size, Size, clWhite);
      picture->Canvas()->Brush()->SetColor(clBlack);
      picture->Canvas()->FillRect(Rect(3, 3, Size - 3, Size - 3));
      picture->Canvas()->Brush()->SetColor(i % 2 ? clRed : clBlue);
      picture->Canvas()->FillRect(Rect(Size / 2 - 1, Size / 2 - 1, Size / 2 + 1, Size / 2 + 1));
      images->AddMasked(picture.get(), clWhite);
    }
    return images;
  }

  static win::MEASUREITEMSTRUCT Measure(TXEVMenuItem* Item) {
    win::MEASUREITEMSTRUCT measure{win::ODT_MENU, 0, Item->Command(), 0, 0, 0};
    TMessage message{win::WM_MEASUREITEM, 0, reinterpret_cast<win::LPARAM>(&measure), 0};
    TWMMeasureItem record(message);
    Item->MeasureMenuItem(record);
    return measure;
  }
  static void Draw(TXEVMenuItem* Item, win::HDC DC, const win::RECT& R, win::UINT State = 0) {
    win::DRAWITEMSTRUCT request{win::ODT_MENU, 0, Item->Command(), win::ODA_DRAWENTIRE, State, nullptr, DC, R, 0};
    TMessage message{win::WM_DRAWITEM, 0, reinterpret_cast<win::LPARAM>(&request), 0};
    TWMDrawItem record(message);
    Item->DrawMenuItem(record);
  }

  // Measures every visible entry of Parent and lays them out as the menu manager lays out a
  // popup: stacked from the frame, all as wide as the widest answer plus the manager's margin.
  std::vector<Entry> LayOut(TXEVMenuItem* Parent) {
    std::vector<Entry> entries;
    std::vector<win::MEASUREITEMSTRUCT> sizes;
    int width = 0;
    for (int i = 0; i < Parent->Count(); ++i) {
      if (!Parent->Items(i)->Visible()) continue;
      sizes.push_back(Measure(Parent->Items(i)));
      width = std::max<int>(width, static_cast<int>(sizes.back().itemWidth));
      entries.push_back({Parent->Items(i), {}});
    }
    width += 2 * AverageCharWidth();
    int y = kFrame;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      entries[i].Rect = {kFrame, y, kFrame + width, y + static_cast<int>(sizes[i].itemHeight)};
      y += static_cast<int>(sizes[i].itemHeight);
    }
    return entries;
  }
  // A popup window's picture: the menu colour with a plain frame, every entry painted with the
  // state State gives it.
  template <class StateOf>
  std::unique_ptr<TBitmap> PaintPopup(TXEVMenuItem* Parent, StateOf State) {
    const std::vector<Entry> entries = LayOut(Parent);
    const int width = entries.empty() ? 2 * kFrame : entries.front().Rect.right + kFrame;
    const int height = entries.empty() ? 2 * kFrame : entries.back().Rect.bottom + kFrame;
    auto popup = SolidBitmap(width, height, clMenu);
    popup->Canvas()->Brush()->SetColor(clBtnShadow);
    popup->Canvas()->FillRect(Rect(0, 0, width, 1));
    popup->Canvas()->FillRect(Rect(0, 0, 1, height));
    popup->Canvas()->FillRect(Rect(0, height - 1, width, height));
    popup->Canvas()->FillRect(Rect(width - 1, 0, width, height));
    for (const Entry& entry : entries) Draw(entry.Item, popup->Canvas()->Handle(), entry.Rect, State(entry.Item));
    return popup;
  }
  std::unique_ptr<TBitmap> PaintPopup(TXEVMenuItem* Parent) {
    return PaintPopup(Parent, [](TXEVMenuItem*) { return win::UINT{0}; });
  }

  // The average character width of the system's menu font, which the manager adds as margins.
  static int AverageCharWidth() {
    TFont font;
    const win::HDC screen = win::GetDC(nullptr);
    const win::HGDIOBJ old = win::SelectObject(screen, font.Handle());
    win::TEXTMETRICA metrics{};
    win::GetTextMetricsA(screen, &metrics);
    win::SelectObject(screen, old);
    win::ReleaseDC(nullptr, screen);
    return metrics.tmAveCharWidth;
  }

  static TColor Pixel(TBitmap* Bitmap, int X, int Y) { return Bitmap->Canvas()->Pixels(X, Y); }

  TForm* fForm = nullptr;
  TXEVPopupMenu* fPopup = nullptr;

 private:
  win::HMODULE fPackage = nullptr;
};

}  // namespace rendertest
