/*
 * Moves bytes to and from memory and files behind a common stream interface. The TStream methods
 * build on the virtual-style primitives Read, Write and Seek: ReadBuffer and WriteBuffer turn a
 * short transfer into an exception, and CopyFrom and ReadRest are built on those two.
 * TMemoryStream keeps its data in a vector with a position that may lie past the end, while
 * TFileStream leaves data and position to the C library.
 */
#include <vcl/Streams.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace vcl {

// Found by seeking to the end and back, so the caller's position is unchanged afterwards.
Int64 TStream::Size() {
  Int64 position = Seek(0, soCurrent);
  Int64 size = Seek(0, soEnd);
  Seek(position, soBeginning);
  return size;
}

void TStream::SetSize(Int64) { throw EStreamError("Stream cannot change its size"); }

void TStream::ReadBuffer(void* Buffer, Longint Count) {
  if (Count != 0 && Read(Buffer, Count) != Count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* Buffer, Longint Count) {
  if (Count != 0 && Write(Buffer, Count) != Count) throw EWriteError("Stream write error");
}

Int64 TStream::CopyFrom(TStream& Source, Int64 Count) {
  // A count of 0 means the whole source from its beginning, wherever it stands. Other counts copy
  // from the current position.
  if (Count == 0) {
    Source.SetPosition(0);
    Count = Source.Size();
  }
  std::vector<std::uint8_t> buffer(64 * 1024);
  for (Int64 left = Count; left > 0;) {
    // Copies in pieces of at most 64 KiB: 150000 bytes go as 65536, 65536 and 18928. A source that
    // ends early raises EReadError after the earlier pieces have been written.
    auto n = static_cast<Longint>(std::min<Int64>(left, static_cast<Int64>(buffer.size())));
    Source.ReadBuffer(buffer.data(), n);
    WriteBuffer(buffer.data(), n);
    left -= n;
  }
  return Count;
}

std::vector<std::uint8_t> TStream::ReadRest() {
  Int64 position = Position();
  Int64 size = Size();
  // A position past the end gives an empty result instead of a negative length.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<Int64>(size - position, 0)));
  if (bytes.size() > 0x7FFFFFFF) throw EReadError("Stream too large to read at once");
  ReadBuffer(bytes.data(), static_cast<Longint>(bytes.size()));
  return bytes;
}

Longint TMemoryStream::Read(void* Buffer, Longint Count) {
  // Also covers a position that Seek has placed past the end, where the subtraction below would
  // wrap round.
  if (Count <= 0 || FPosition >= FData.size()) return 0;
  std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(Count), FData.size() - FPosition);
  std::memcpy(Buffer, FData.data() + FPosition, n);
  FPosition += n;
  return static_cast<Longint>(n);
}

Longint TMemoryStream::Write(const void* Buffer, Longint Count) {
  if (Count <= 0) return 0;
  std::size_t n = static_cast<std::size_t>(Count);
  // Writing past the end fills the gap with zeros: with 4 bytes of data and position 10, writing 2
  // bytes makes the size 12. Writing inside the data overwrites it and keeps the rest.
  if (FPosition + n > FData.size()) FData.resize(FPosition + n);
  std::memcpy(FData.data() + FPosition, Buffer, n);
  FPosition += n;
  return Count;
}

Int64 TMemoryStream::Seek(Int64 Offset, TSeekOrigin Origin) {
  // TMemoryStream needs a Size of its own here, since TStream::Size seeks to the end and would
  // call back endlessly.
  Int64 base = Origin == soBeginning ? 0 : Origin == soCurrent ? static_cast<Int64>(FPosition) : Size();
  if (base + Offset < 0) throw EStreamError("Seek before the start of the stream");
  FPosition = static_cast<std::size_t>(base + Offset);
  return base + Offset;
}

void TMemoryStream::SetSize(Int64 NewSize) {
  if (NewSize < 0) throw EStreamError("Negative stream size");
  FData.resize(static_cast<std::size_t>(NewSize));
  // Shrinking pulls the position back to the new end; growing leaves it alone and adds zero bytes.
  FPosition = std::min(FPosition, FData.size());
}

void TMemoryStream::Clear() {
  FData.clear();
  FPosition = 0;
}

TFileStream::TFileStream(const String& FileName, Word Mode) : FFileName(FileName) {
  // Compared as a whole value before the low bits are taken below. Mode "w+b" empties an existing
  // file.
  if (Mode == fmCreate) {
    FFile = std::fopen(FileName.c_str(), "w+b");
    if (!FFile) throw EFCreateError("Cannot create file " + FileName);
    return;
  }
  const char* modes[] = {"rb", "r+b", "r+b"};
  // The low two bits choose the mode: 0 opens for reading, the others for reading and writing.
  // Both need an existing file and keep its contents; the higher bits are not used.
  FFile = std::fopen(FileName.c_str(), modes[std::min<Word>(Mode & 3, 2)]);
  if (!FFile) throw EFOpenError("Cannot open file " + FileName);
}

TFileStream::~TFileStream() {
  if (FFile) std::fclose(FFile);
}

Longint TFileStream::Read(void* Buffer, Longint Count) {
  if (Count <= 0) return 0;
  // A short count can mean the end of the file or an error; ReadBuffer treats both as a failure.
  return static_cast<Longint>(std::fread(Buffer, 1, static_cast<std::size_t>(Count), FFile));
}

// The C library requires a seek between reading and writing on the same file, so callers that
// alternate should set the position in between.
Longint TFileStream::Write(const void* Buffer, Longint Count) {
  if (Count <= 0) return 0;
  return static_cast<Longint>(std::fwrite(Buffer, 1, static_cast<std::size_t>(Count), FFile));
}

Int64 TFileStream::Seek(Int64 Offset, TSeekOrigin Origin) {
  int whence = Origin == soBeginning ? SEEK_SET : Origin == soCurrent ? SEEK_CUR : SEEK_END;
  if (fseeko(FFile, Offset, whence) != 0) throw EStreamError("Cannot seek in file " + FFileName);
  return ftello(FFile);
}

void TFileStream::SetSize(Int64 NewSize) {
  // ftruncate works on the descriptor beneath the C library's buffer. Pending bytes are flushed
  // first, or they could be written after the cut and lengthen the file again.
  std::fflush(FFile);
  if (NewSize < 0 || ftruncate(fileno(FFile), NewSize) != 0) throw EStreamError("Cannot resize file " + FFileName);
  if (Position() > NewSize) SetPosition(NewSize);
}

}  // namespace vcl
