// xev-forms convert: a form file in its text, binary or resource form.
#include <fstream>

#include "Commands.h"
#include "FormFile.h"

int ConvertCommand(const TCommandLine& Line, std::ostream&, std::ostream& Err) {
  int status = kExitOk;
  ForEachFile(
      Line, Err,
      [&](const std::string& Path) {
        std::unique_ptr<TFormFile> file = LoadFormFile(Path);
        ReadFormTree(*file);  // damaged data is reported with its place before anything is written
        vcl::TMemoryStream result;
        file->Binary.SetPosition(0);
        if (Line.To == "text") {
          vcl::ObjectBinaryToText(file->Binary, result);
        } else {
          vcl::TFormResourceHeader header;
          vcl::ReadResourceHeader(file->Binary, header);  // the binary form alone, behind any header
          vcl::TMemoryStream text;
          vcl::ObjectBinaryToText(file->Binary, text);
          text.SetPosition(0);
          if (Line.To == "binary") {
            vcl::ObjectTextToBinary(text, result);
          } else {
            vcl::ObjectTextToResource(text, result);
          }
        }
        std::ofstream out(Line.Output, std::ios::binary);
        out.write(reinterpret_cast<const char*>(result.Memory()), static_cast<std::streamsize>(result.Size()));
        if (!out) throw vcl::Exception(Line.Output + ": cannot write the file");
      },
      status);
  return status;
}
