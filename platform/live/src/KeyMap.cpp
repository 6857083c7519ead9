/*
 * Turns X key symbols into virtual keys and Latin-1 characters, with one function for each that
 * keeps no state and does not need the other. Letters and digits get their virtual key by
 * arithmetic, and other keys by a binary search in a constant table that must stay sorted.
 * Characters come from range tests on the symbol's number alone, without the table.
 */
#include "KeyMap.h"

#include <win/WinUser.h>

#include <algorithm>
#include <iterator>

namespace win::live {

namespace {

// One row of the table. Several symbols may share a virtual key: 0xFF0D and 0xFF8D both give
// VK_RETURN, and 0xFFE1 and 0xFFE2 both give VK_SHIFT, so the result no longer tells such keys
// apart.
struct KeysymKey {
  std::uint32_t keysym;
  int vk;
};

// Key symbols of the X protocol's Latin-1 and keyboard sets (keysymdef.h's values), sorted.
constexpr KeysymKey kKeys[] = {
    {0x0020, win::VK_SPACE},      {0x0027, win::VK_OEM_7},    {0x002C, win::VK_OEM_COMMA}, {0x002D, win::VK_OEM_MINUS},
    {0x002E, win::VK_OEM_PERIOD}, {0x002F, win::VK_OEM_2},    {0x003B, win::VK_OEM_1},     {0x003D, win::VK_OEM_PLUS},
    {0x005B, win::VK_OEM_4},      {0x005C, win::VK_OEM_5},    {0x005D, win::VK_OEM_6},     {0x0060, win::VK_OEM_3},
    {0xFE20, win::VK_TAB},  // ISO_Left_Tab: Shift+Tab
    {0xFF08, win::VK_BACK},       {0xFF09, win::VK_TAB},      {0xFF0B, win::VK_CLEAR},     {0xFF0D, win::VK_RETURN},
    {0xFF13, win::VK_PAUSE},      {0xFF14, win::VK_SCROLL},   {0xFF1B, win::VK_ESCAPE},    {0xFF50, win::VK_HOME},
    {0xFF51, win::VK_LEFT},       {0xFF52, win::VK_UP},       {0xFF53, win::VK_RIGHT},     {0xFF54, win::VK_DOWN},
    {0xFF55, win::VK_PRIOR},      {0xFF56, win::VK_NEXT},     {0xFF57, win::VK_END},       {0xFF60, win::VK_SELECT},
    {0xFF61, win::VK_SNAPSHOT},   {0xFF62, win::VK_EXECUTE},  {0xFF63, win::VK_INSERT},    {0xFF67, win::VK_APPS},
    {0xFF6A, win::VK_HELP},       {0xFF6B, win::VK_PAUSE},    {0xFF7F, win::VK_NUMLOCK},   {0xFF8D, win::VK_RETURN},
    {0xFF95, win::VK_HOME},       {0xFF96, win::VK_LEFT},     {0xFF97, win::VK_UP},        {0xFF98, win::VK_RIGHT},
    {0xFF99, win::VK_DOWN},       {0xFF9A, win::VK_PRIOR},    {0xFF9B, win::VK_NEXT},      {0xFF9C, win::VK_END},
    {0xFF9E, win::VK_INSERT},     {0xFF9F, win::VK_DELETE},   {0xFFAA, win::VK_MULTIPLY},  {0xFFAB, win::VK_ADD},
    {0xFFAC, win::VK_SEPARATOR},  {0xFFAD, win::VK_SUBTRACT}, {0xFFAE, win::VK_DECIMAL},   {0xFFAF, win::VK_DIVIDE},
    {0xFFB0, win::VK_NUMPAD0},    {0xFFB1, win::VK_NUMPAD1},  {0xFFB2, win::VK_NUMPAD2},   {0xFFB3, win::VK_NUMPAD3},
    {0xFFB4, win::VK_NUMPAD4},    {0xFFB5, win::VK_NUMPAD5},  {0xFFB6, win::VK_NUMPAD6},   {0xFFB7, win::VK_NUMPAD7},
    {0xFFB8, win::VK_NUMPAD8},    {0xFFB9, win::VK_NUMPAD9},  {0xFFBE, win::VK_F1},        {0xFFBF, win::VK_F2},
    {0xFFC0, win::VK_F3},         {0xFFC1, win::VK_F4},       {0xFFC2, win::VK_F5},        {0xFFC3, win::VK_F6},
    {0xFFC4, win::VK_F7},         {0xFFC5, win::VK_F8},       {0xFFC6, win::VK_F9},        {0xFFC7, win::VK_F10},
    {0xFFC8, win::VK_F11},        {0xFFC9, win::VK_F12},      {0xFFE1, win::VK_SHIFT},     {0xFFE2, win::VK_SHIFT},
    {0xFFE3, win::VK_CONTROL},    {0xFFE4, win::VK_CONTROL},  {0xFFE5, win::VK_CAPITAL},   {0xFFE7, win::VK_MENU},
    {0xFFE8, win::VK_MENU},       {0xFFE9, win::VK_MENU},     {0xFFEA, win::VK_MENU},      {0xFFEB, win::VK_LWIN},
    {0xFFEC, win::VK_RWIN},       {0xFFFF, win::VK_DELETE},
};

// The binary search below relies on this order. A row added in the wrong place stops the build
// here instead of making some keys unfindable at run time.
static_assert(std::is_sorted(std::begin(kKeys), std::end(kKeys),
                             [](const KeysymKey& a, const KeysymKey& b) { return a.keysym < b.keysym; }));

}  // namespace

int VirtualKeyOfKeysym(std::uint32_t keysym) {
  // Letters and digits are their own virtual keys (the capital letter's code).
  if (keysym >= '0' && keysym <= '9') return static_cast<int>(keysym);
  // A lower-case symbol is moved to its capital: 'a' is 0x61, and 0x61 - 0x61 + 0x41 gives 0x41.
  if (keysym >= 'a' && keysym <= 'z') return static_cast<int>(keysym - 'a' + 'A');
  if (keysym >= 'A' && keysym <= 'Z') return static_cast<int>(keysym);
  const auto it = std::lower_bound(std::begin(kKeys), std::end(kKeys), keysym,
                                   [](const KeysymKey& k, std::uint32_t s) { return k.keysym < s; });
  // The search stops at the first row not below the symbol, which may be a neighbour: 0x0021 lands
  // on 0x0027 and must give 0. The end is tested first, as a symbol above 0xFFFF has no row to
  // read.
  return it != std::end(kKeys) && it->keysym == keysym ? it->vk : 0;
}

int CharacterOfKeysym(std::uint32_t keysym) {
  // Latin-1 symbols are their characters; Unicode symbols (0x01000000 + code point) of the
  // same range too.
  if (keysym >= 0x01000000) keysym -= 0x01000000;
  // The gap from 0x7F to 0x9F holds control codes, which are no text. 0x010000E9 becomes 0xE9 and
  // passes, while 0x010020AC becomes 0x20AC and gives -1, as does Return's 0xFF0D.
  if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF)) return static_cast<int>(keysym);
  return -1;
}

}  // namespace win::live
