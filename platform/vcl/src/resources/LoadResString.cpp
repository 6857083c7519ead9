#include <vcl/Resources.h>
#include <win/WinResource.h>

#include <vector>

namespace vcl {

String LoadResString(const TResStringRec* ResStringRec) {
  if (!ResStringRec || !ResStringRec->Module || !*ResStringRec->Module) return String();
  // LoadStringA cannot report a text's length, so the buffer grows until the text fits with
  // room to spare.
  std::vector<char> buffer(256);
  for (;;) {
    const int length = win::LoadStringA(*ResStringRec->Module, ResStringRec->Identifier, buffer.data(),
                                        static_cast<int>(buffer.size()));
    if (length < static_cast<int>(buffer.size()) - 1) return String(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace vcl
