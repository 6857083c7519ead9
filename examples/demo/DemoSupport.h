#pragma once
// What the demo's scenes share: building items in code, the pictures they show, and running a
// menu scene through the real message road with scripted input.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <XEVMenu.h>

// An item owned by the form that owns Parent's menu (as a designed menu's items are), appended
// to Parent.
TXEVMenuItem* AddItem(TXEVMenuItem* Parent, const vcl::String& Caption, vcl::TShortCut Key = 0,
                      vcl::Integer ImageIndex = -1);
// A divider; a caption is drawn centred on its line.
TXEVMenuItem* AddDivider(TXEVMenuItem* Parent, const vcl::String& Caption = "-");

// Sixteen-pixel glyphs for the menus' image list: a page, a folder, a disk, scissors-like
// cross, a copy sheet, a clipboard, a magnifier, a question mark, a check mark and a bullet
// (the checked images of check and radio items: a checked entry shows only what CheckedIndex
// gives it), drawn in code.
vcl::TImageList* MakeGlyphs(vcl::TComponent* Owner);
// A Width x Height picture of two-colour diagonal stripes, for tiled and centred backgrounds.
void PaintStripes(vcl::TBitmap* Bitmap, int Width, int Height, vcl::TColor Back, vcl::TColor Fore);
// A vertical band of soft hills for a side bar's bitmap.
void PaintHills(vcl::TBitmap* Bitmap, int Width, int Height);

// One open menu on the desktop, as vcl::CaptureOpenMenu runs it: Open opens it (queues input
// that opens it, or pops it up); while it is open each step runs when the menu loop has no
// input left (hovering, opening submenus).
struct TMenuScene {
  std::string File;
  std::string Text;
  std::function<void()> Open;
  std::vector<std::function<void()>> Steps;
};

// Runs the scene; with Png the screen is saved there once the steps have run, without it the
// menu is only opened, painted and closed. False when the menu did not open or the capture
// failed.
bool RunMenuScene(const TMenuScene& Scene, const std::filesystem::path* Png);

// The screen rectangle of entry Position of an open menu, or of Wnd's bar when Wnd is given.
win::RECT EntryRect(win::HMENU Menu, int Position, win::HWND Wnd = nullptr);
// Queues a mouse move to the middle of the entry and, for an entry with a submenu, a rest of
// the menu show delay, after which the submenu is open (a hover).
void HoverEntry(win::HMENU Menu, int Position, win::HWND Wnd = nullptr);
// Queues a hover and a click on the entry.
void ClickEntry(win::HMENU Menu, int Position, win::HWND Wnd = nullptr);
// Queues the keys of a script line by line ("key Down", "key Alt+Space"), or fails loudly.
void QueueKeys(const std::string& Script);
