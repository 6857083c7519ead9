/*
 * Keeps the table that maps HWND values to window objects, the z-order of top-level windows, and
 * the walks up the parent chain that give screen positions and visibility. The table owns the
 * windows, while z-order lists and parent links hold only handles, which are looked up at each use
 * so that a missing window is noticed.
 */
#include <algorithm>

#include "HandleTable.h"
#include "ResourceCounts.h"
#include "window/Window.h"

namespace win::detail {

namespace {

HandleTable<Window>& Table() {
  static HandleTable<Window> table(kWindow, &GetResourceCounts().user);
  return table;
}

bool IsTopmost(HWND hwnd) {
  const Window* w = FindWindowObject(hwnd);
  return w && (w->exStyle & WS_EX_TOPMOST);
}

}  // namespace

Window* FindWindowObject(HWND hwnd) { return Table().Find(reinterpret_cast<std::uintptr_t>(hwnd)); }

HWND AddWindowObject(std::unique_ptr<Window> window) {
  // Taken before the move empties the pointer, and used only when the table returns a nonzero
  // handle.
  Window* raw = window.get();
  const std::uintptr_t value = Table().Add(std::move(window));
  if (value) raw->self = reinterpret_cast<HWND>(value);
  return reinterpret_cast<HWND>(value);
}

// Ownership passes to the caller, so the object lives until the returned pointer is dropped. The
// z-order lists are not touched here.
std::unique_ptr<Window> RemoveWindowObject(HWND hwnd) { return Table().Remove(reinterpret_cast<std::uintptr_t>(hwnd)); }

std::vector<HWND> AllWindows() {
  std::vector<HWND> all;
  Table().ForEach([&](std::uintptr_t value, const Window&) { all.push_back(reinterpret_cast<HWND>(value)); });
  return all;
}

std::vector<HWND>& TopLevelOrder() {
  static std::vector<HWND> order;
  return order;
}

std::vector<HWND>* Siblings(const Window& w) {
  if (!w.IsChild()) return &TopLevelOrder();
  Window* parent = FindWindowObject(w.parent);
  return parent ? &parent->children : nullptr;
}

void BringToTopOfBand(HWND hwnd) {
  const Window* self = FindWindowObject(hwnd);
  std::vector<HWND>* siblings = self ? Siblings(*self) : nullptr;
  if (!siblings) return;
  std::vector<HWND>& order = *siblings;
  auto it = std::find(order.begin(), order.end(), hwnd);
  if (it == order.end()) return;
  order.erase(it);
  auto pos = order.begin();
  // A topmost window goes to the very front, any other below the topmost ones: raising C in [T, B,
  // C], with only T topmost, gives [T, C, B].
  if (!IsTopmost(hwnd))
    while (pos != order.end() && IsTopmost(*pos)) ++pos;
  order.insert(pos, hwnd);
  // Owned windows stay above their owner.
  std::vector<HWND> owned;
  // Collected first because the recursive calls below reorder this same list.
  for (HWND other : order) {
    const Window* w = FindWindowObject(other);
    if (w && w->owner == hwnd) owned.push_back(other);
  }
  // Raised from the back so that they keep their order: with owned A and B in [owner, A, B],
  // raising B and then A gives [A, B, owner].
  for (auto o = owned.rbegin(); o != owned.rend(); ++o) BringToTopOfBand(*o);
}

Window* TopLevelOf(Window* w) {
  while (w && w->IsChild()) w = FindWindowObject(w->parent);
  return w;
}

RECT ScreenRect(const Window* w) {
  // Each step adds the parent's window position and client offset: a child at left 5 in a window
  // at 100 whose client area starts at 4 lands at 109.
  RECT r = w->rect;
  for (const Window* c = w; c->IsChild();) {
    const Window* p = FindWindowObject(c->parent);
    if (!p) break;
    const LONG dx = p->rect.left + p->client.left;
    const LONG dy = p->rect.top + p->client.top;
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
    c = p;
  }
  return r;
}

RECT ScreenClientRect(const Window* w) {
  const RECT r = ScreenRect(w);
  return RECT{r.left + w->client.left, r.top + w->client.top, r.left + w->client.right, r.top + w->client.bottom};
}

bool IsShown(const Window* w) {
  // Follows parents only, so a hidden owner does not make its owned windows count as hidden.
  for (; w; w = w->IsChild() ? FindWindowObject(w->parent) : nullptr)
    if (!(w->style & WS_VISIBLE)) return false;
  return true;
}

}  // namespace win::detail
