#pragma once
// The state of one entry's paint, shared by the painting steps of DrawMenuItem.
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>
#include <XEVSubMenu.h>
#include <vcl/Graphics.h>

struct TItemPaint {
  TXEVMenuItem* Item = nullptr;
  TXEVMenu* Menu = nullptr;
  // The settings of the submenu the entry stands in (its parent's).
  TXEVSubMenu* Submenu = nullptr;
  // The item canvas: an off-screen bitmap in the coordinates of the request's device context.
  vcl::TCanvas* Canvas = nullptr;
  // The item canvas's context, for the calls that draw with none of the canvas's tools
  // (clipping, copies of colour pictures): the canvas selects a font, brush or pen only when a
  // step first asks for its handle, so none is made just to be replaced.
  win::HDC DC = nullptr;
  // The entry (R), its image column (I) and its text area (T); I and T equal R on a menu bar.
  vcl::TRect R;
  vcl::TRect I;
  vcl::TRect T;
  bool Popup = false;
  // Whether the entry shows a slice of its submenu's side bar.
  bool Bar = false;
  // The submenu's size as its measured entries add up (GetSubSize of the parent), which the
  // bar and the background are laid out on; read once per paint.
  vcl::TPoint SubSize;
  bool Selected = false;
  bool Disabled = false;
  bool Checked = false;
  // Whether the entry names an image of the menu's image list.
  bool HasImage = false;
  // The image the state chooses; -1 for none (menu-bar entries, entries without an image).
  int ImageIndex = -1;
};

// The divider's two-tone line with its caption centred in a gap.
void PaintDivider(const TItemPaint& Paint);
// The image (with its frame when selected), the bitmap of a bitmap entry, the caption and the
// shortcut.
void PaintContent(const TItemPaint& Paint);
// The entry's slice of its submenu's side bar, when the submenu shows one beside the entry;
// returns how many columns from R.left it covers, from row max(R.top, 0) down to R.bottom
// (0 for none).
int PaintSideBar(const TItemPaint& Paint);
// The submenu's colour and background bitmap, laid out over the whole submenu; tiles outside
// TopLeft .. BottomRight are skipped.
void PaintBackground(const TItemPaint& Paint, const vcl::TPoint& TopLeft, const vcl::TPoint& BottomRight);
