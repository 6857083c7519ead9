// Feeds arbitrary bytes, as binary and as text form files, to a form of the menu package: the
// menu components, the items' own stored data, their settings objects and the bitmaps inside
// them must read or raise the library's exceptions, never crash, hang or leak. A failed read
// leaves nothing loading and loses nothing the form held before; a form that read is written
// again and reads back into the same components.
#include <vcl/Filer.h>
#include <vcl/Streams.h>

#include <strings.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "MenuForm.h"

namespace {

constexpr const char* kKeptMenu = "KeptFuzzMenu";
constexpr const char* kKeptItem = "KeptFuzzItem";

// A form that already holds a menu before the file is read into it.
struct TargetForm {
  TargetForm() : form(NewMenuForm()), kept(new TXEVPopupMenu(form)), item(new TXEVMenuItem(form)) {
    kept->SetName(kKeptMenu);
    item->SetName(kKeptItem);
    item->SetCaption("Kept");
    kept->Items()->Add(item);
  }
  ~TargetForm() { delete form; }
  TargetForm(const TargetForm&) = delete;
  TargetForm& operator=(const TargetForm&) = delete;

  // What a file may not touch unless it names the kept components (as inherited ones).
  void CheckKept() const {
    if (kept->Owner() != form || kept->Items()->Count() != 1 || kept->Items()->Items(0) != item ||
        item->Caption() != "Kept")
      __builtin_trap();
  }
  void CheckNotLoading() const {
    for (int i = 0; i < form->ComponentCount(); ++i)
      if (form->Components(i)->ComponentState().Contains(vcl::csLoading)) __builtin_trap();
    if (form->ComponentState().Contains(vcl::csLoading)) __builtin_trap();
  }

  TMenuForm* form;
  TXEVPopupMenu* kept;
  TXEVMenuItem* item;
};

// Names are matched without regard to case, as the reader matches them.
bool Names(const std::uint8_t* Data, std::size_t Size, const char* Name) {
  const std::size_t length = std::strlen(Name);
  for (std::size_t at = 0; at + length <= Size; ++at)
    if (strncasecmp(reinterpret_cast<const char*>(Data) + at, Name, length) == 0) return true;
  return false;
}

// The components of a text form file, from its first one on. The root's own properties are left
// out: its client size is taken while it has no menu bar yet, so its height drifts by the bar.
std::string Components(const std::string& Text) {
  const std::size_t first = Text.find("\n  object ");
  return first == std::string::npos ? std::string() : Text.substr(first);
}

// What was read is written again, and what is written reads back.
void WriteAndReadBack(vcl::TComponent* Form) {
  const std::string text = vcl::ComponentToText(Form);
  vcl::TMemoryStream stream;
  stream.WriteBuffer(text.data(), static_cast<vcl::Longint>(text.size()));
  stream.SetPosition(0);
  // With its window made, as the first form's was by its menu: a form without a window yet takes
  // ClientWidth and ClientHeight as its outer size.
  std::unique_ptr<TMenuForm> again(NewMenuForm());
  again->HandleNeeded();
  vcl::ReadComponentStream(stream, again.get());
  const std::string copy = vcl::ComponentToText(again.get());
  if (Components(text) != Components(copy)) {
    std::fprintf(stderr, "what was read back differs:\n%s\n---\n%s\n", text.c_str(), copy.c_str());
    __builtin_trap();
  }
}

// Reads Stream (binary or text) into a fresh form; with Skip, unknown and bad values are passed
// over by the error handler.
void ReadInto(vcl::TStream& Stream, bool Skip, bool MayTouchKept) {
  TargetForm target;
  bool read = false;
  try {
    if (Skip) {
      vcl::TReader reader(Stream);
      reader.OnError = [](vcl::TReader*, const vcl::String&, bool& Handled) { Handled = true; };
      reader.ReadRootComponent(target.form);
    } else {
      vcl::ReadComponentStream(Stream, target.form);
    }
    read = true;
  } catch (const vcl::Exception&) {
  }
  target.CheckNotLoading();
  if (!MayTouchKept) target.CheckKept();
  if (!read) return;
  try {
    WriteAndReadBack(target.form);
  } catch (const vcl::Exception& e) {
    std::fprintf(stderr, "a form that read does not read back: %s\n", e.Message().c_str());
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  LoadMenuPackage();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bool mayTouchKept = Names(data, size, kKeptMenu) || Names(data, size, kKeptItem);
  vcl::TMemoryStream input;
  input.WriteBuffer(data, static_cast<vcl::Longint>(size));
  input.SetPosition(0);
  ReadInto(input, false, mayTouchKept);
  vcl::TMemoryStream binary;
  try {
    input.SetPosition(0);
    vcl::ObjectTextToBinary(input, binary);
  } catch (const vcl::Exception&) {
    input.SetPosition(0);
    ReadInto(input, true, mayTouchKept);
    return 0;
  }
  binary.SetPosition(0);
  ReadInto(binary, true, mayTouchKept);
  return 0;
}
