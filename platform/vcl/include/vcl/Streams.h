#pragma once
// Streams of bytes: the base TStream, a growable TMemoryStream and a TFileStream.
//
// Read and Write move as many bytes as they can and return the count; ReadBuffer and WriteBuffer
// want all of them and raise EReadError "Stream read error" / EWriteError "Stream write error"
// otherwise.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <vcl/Object.h>
#include <vcl/System.h>

namespace vcl {

XEV_DECLARE_EXCEPTION(EFCreateError, EStreamError);
XEV_DECLARE_EXCEPTION(EFOpenError, EStreamError);

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
  XEV_CLASS(TStream, TObject)
  virtual Longint Read(void* Buffer, Longint Count) = 0;
  virtual Longint Write(const void* Buffer, Longint Count) = 0;
  // The new position; a position before the start raises EStreamError.
  virtual Int64 Seek(Int64 Offset, TSeekOrigin Origin) = 0;

  Int64 Position() { return Seek(0, soCurrent); }
  void SetPosition(Int64 Value) { Seek(Value, soBeginning); }
  virtual Int64 Size();
  virtual void SetSize(Int64 NewSize);

  void ReadBuffer(void* Buffer, Longint Count);
  void WriteBuffer(const void* Buffer, Longint Count);
  // Copies Count bytes from Source's position, or all of Source from its start when Count is 0.
  Int64 CopyFrom(TStream& Source, Int64 Count);
  // The bytes from the position to the end.
  std::vector<std::uint8_t> ReadRest();
};

class TMemoryStream : public TStream {
  XEV_CLASS(TMemoryStream, TStream)
  TMemoryStream() = default;

  Longint Read(void* Buffer, Longint Count) override;
  Longint Write(const void* Buffer, Longint Count) override;
  Int64 Seek(Int64 Offset, TSeekOrigin Origin) override;
  Int64 Size() override { return static_cast<Int64>(FData.size()); }
  void SetSize(Int64 NewSize) override;
  void Clear();

  const std::uint8_t* Memory() const { return FData.data(); }
  // Read of exactly Count bytes without the virtual calls, for readers of many small pieces;
  // false (and nothing read) when fewer remain.
  bool ReadExact(void* Buffer, std::size_t Count) {
    if (FPosition > FData.size() || Count > FData.size() - FPosition) return false;
    if (Count != 0) std::memcpy(Buffer, FData.data() + FPosition, Count);
    FPosition += Count;
    return true;
  }
  std::vector<std::uint8_t>& Bytes() { return FData; }

 private:
  std::vector<std::uint8_t> FData;
  std::size_t FPosition = 0;
};

constexpr Word fmCreate = 0xFFFF;
constexpr Word fmOpenRead = 0x0000;
constexpr Word fmOpenWrite = 0x0001;
constexpr Word fmOpenReadWrite = 0x0002;
// Sharing modes are accepted and have no effect: nothing else shares the files here.
constexpr Word fmShareExclusive = 0x0010;
constexpr Word fmShareDenyWrite = 0x0020;
constexpr Word fmShareDenyNone = 0x0040;

class TFileStream : public TStream {
  XEV_CLASS(TFileStream, TStream)
  // fmCreate makes (or empties) the file, else it is opened; failures raise EFCreateError
  // "Cannot create file NAME" or EFOpenError "Cannot open file NAME".
  TFileStream(const String& FileName, Word Mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  Longint Read(void* Buffer, Longint Count) override;
  Longint Write(const void* Buffer, Longint Count) override;
  Int64 Seek(Int64 Offset, TSeekOrigin Origin) override;
  void SetSize(Int64 NewSize) override;

 private:
  std::FILE* FFile = nullptr;
  String FFileName;
};

}  // namespace vcl
