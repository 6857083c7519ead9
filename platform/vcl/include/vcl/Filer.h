#pragma once
// Form files: the streaming of components.
//
// A component tree is stored as a form file, in a binary form ("TPF0" and a stream of typed values,
// optionally behind the 16-bit resource header of a .dfm resource) or in its text form ("object
// Form1: TForm1 ... end"). TWriter writes a root component, its published properties and the
// values its DefineProperties adds, then its children (GetChildren) below it; TReader reads such a
// stream back into components created by class name (the class registry), sets their properties
// through reflection, resolves component and method references once everything is read, and then
// calls Loaded on every component read, in the order they were read (parents before children).
//
// Reading problems are reported through TReader::OnError first: a handler that sets Handled lets
// the reader skip the offending value (an unknown property, a value of the wrong kind, a value a
// setter refuses, a reference that names nothing) or the offending component with all it holds (a
// class that is not registered), and go on; TReader::ErrorPlace tells the handler where the
// problem is. Unhandled problems, and damaged data (truncated, unknown value types, absurd
// lengths), which cannot be skipped, raise EFormReadError naming the file, the component, the
// property and the position: "Error reading Menu1.Foo at byte 40 of Unit1.dfm: Property Foo does
// not exist" (at the line of the text form when the binary form was converted from text). Text
// that does not parse raises EParserError with the line.
#include <cstdint>
#include <utility>
#include <vector>

#include <vcl/Classes.h>
#include <vcl/Closure.h>
#include <vcl/Object.h>
#include <vcl/Sets.h>
#include <vcl/Streams.h>
#include <vcl/System.h>
#include <vcl/TypInfo.h>

namespace vcl {

XEV_DECLARE_EXCEPTION(EParserError, Exception);
XEV_DECLARE_EXCEPTION(EResNotFound, Exception);

// The value types of the binary form, with their codes in the stream.
enum TValueType : Byte {
  vaNull,
  vaList,
  vaInt8,
  vaInt16,
  vaInt32,
  vaExtended,
  vaString,
  vaIdent,
  vaFalse,
  vaTrue,
  vaBinary,
  vaSet,
  vaLString,
  vaNil,
  vaCollection,
  vaSingle,
  vaCurrency,
  vaDate,
  vaWString,
  vaInt64,
  vaUTF8String,
};

// The prefix of a component: inherited from an ancestor form, with a child position, an inline
// frame.
enum TFilerFlag { ffInherited, ffChildPos, ffInline };
using TFilerFlags = TSet<TFilerFlag>;

// Where a reading problem was met: the component (its name, or its class when it has none) and
// the property path below it (empty for a problem of the component itself), the byte offset in
// the binary form and, for a form converted from text, the text's line (0 otherwise).
struct TReadPlace {
  String FileName;
  String Component;
  String Property;
  Int64 Offset = 0;
  int Line = 0;

  // "Menu1.Foo at line 12 of Unit1.dfm", "Menu1 at byte 40".
  String ToString() const;
};

class EFormReadError : public EReadError {
 public:
  EFormReadError(TReadPlace Place, String Problem);
  const TReadPlace& Place() const { return FPlace; }
  // What is wrong, without the place.
  const String& Problem() const { return FProblem; }

 private:
  TReadPlace FPlace;
  String FProblem;
};

// The text lines that a binary form converted from text came from: for each component header and
// property, its byte offset in the binary form and its line, in increasing order of offset.
class TFormLineMap {
 public:
  void Add(Int64 Offset, int Line) { FEntries.emplace_back(Offset, Line); }
  // The line of the last entry at or before Offset; 0 when there is none.
  int LineOf(Int64 Offset) const;

 private:
  std::vector<std::pair<Int64, int>> FEntries;
};

using TReaderProc = TClosure<void(TReader* Reader)>;
using TWriterProc = TClosure<void(TWriter* Writer)>;
using TStreamProc = TClosure<void(TStream& Stream)>;

class TFiler : public TObject {
  XEV_CLASS(TFiler, TObject)
  explicit TFiler(TStream& Stream) : FStream(Stream) {}
  TFiler(const TFiler&) = delete;
  TFiler& operator=(const TFiler&) = delete;

  TStream& Stream() const { return FStream; }
  // The component whose form file this is.
  TComponent* Root() const { return FRoot; }
  void SetRoot(TComponent* Value) { FRoot = Value; }
  // The component whose owned components references and event handlers are named after.
  TComponent* LookupRoot() const { return FLookupRoot; }
  bool IgnoreChildren() const { return FIgnoreChildren; }
  void SetIgnoreChildren(bool Value) { FIgnoreChildren = Value; }

  // A value stored beside the published properties. HasData says whether a writer has anything
  // to write; a reader calls ReadData when the file holds the value.
  virtual void DefineProperty(const String& Name, const TReaderProc& ReadData, const TWriterProc& WriteData,
                              bool HasData) = 0;
  // The same for raw bytes, stored as a binary value.
  virtual void DefineBinaryProperty(const String& Name, const TStreamProc& ReadData, const TStreamProc& WriteData,
                                    bool HasData) = 0;

 protected:
  static void DefinePropertiesOf(TPersistent* Instance, TFiler* Filer) { Instance->DefineProperties(Filer); }

  TStream& FStream;
  TComponent* FRoot = nullptr;
  TComponent* FLookupRoot = nullptr;
  bool FIgnoreChildren = false;
};

// Handled = true lets the reader skip what Message is about.
using TReaderError = TClosure<void(TReader* Reader, const String& Message, bool& Handled)>;
// May supply the handler of MethodName (Error = false) when the root publishes none of that name;
// Error = false with no Method leaves the event unassigned (a form read without its code).
using TFindMethodEvent = TClosure<void(TReader* Reader, const String& MethodName, TMethod& Method, bool& Error)>;
// May supply the class of a component whose class name is not registered.
using TFindComponentClassEvent =
    TClosure<void(TReader* Reader, const String& ClassName, TComponentClass& ComponentClass)>;
using TReadComponentsProc = TClosure<void(TComponent* Component)>;

class TReader : public TFiler {
  XEV_CLASS(TReader, TFiler)
  explicit TReader(TStream& Stream);
  ~TReader() override;

  void DefineProperty(const String& Name, const TReaderProc& ReadData, const TWriterProc& WriteData,
                      bool HasData) override;
  void DefineBinaryProperty(const String& Name, const TStreamProc& ReadData, const TStreamProc& WriteData,
                            bool HasData) override;

  // Reads the stream's root component into Root, or into a new component of the stream's class
  // (created without owner) when Root is null, and returns it.
  TComponent* ReadRootComponent(TComponent* Root);
  // Reads one component below Parent(), owned by Owner(); into Component when given. Returns
  // null for a component that was skipped (see OnError).
  TComponent* ReadComponent(TComponent* Component);
  // Reads a signature and a list of components owned by AOwner below AParent (what a clipboard
  // holds), passing each to Proc.
  void ReadComponents(TComponent* AOwner, TComponent* AParent, const TReadComponentsProc& Proc);

  TComponent* Owner() const { return FOwner; }
  void SetOwner(TComponent* Value) { FOwner = Value; }
  TComponent* Parent() const { return FParent; }
  void SetParent(TComponent* Value) { FParent = Value; }
  // The name of the property being read, without the path of nested objects.
  const String& PropName() const { return FPropName; }
  // Named in the places of problems.
  const String& FileName() const { return FFileName; }
  void SetFileName(const String& Value) { FFileName = Value; }
  // The lines of the text the stream was converted from; not owned, may be null.
  void SetLineMap(const TFormLineMap* Value) { FLineMap = Value; }
  // Where the problem last offered to OnError or raised was met.
  const TReadPlace& ErrorPlace() const { return FErrorPlace; }

  // ---- Values ----
  // Accepts "TPF0", after a resource header when the stream starts with one.
  void ReadSignature();
  void ReadPrefix(TFilerFlags& Flags, int& AChildPos);
  TValueType ReadValue();
  TValueType NextValue();
  void CheckValue(TValueType Value);
  bool EndOfList();
  void ReadListBegin();
  void ReadListEnd();
  // A length-prefixed name: a class, component or property name, a set element.
  String ReadStr();
  Integer ReadInteger();
  Int64 ReadInt64();
  bool ReadBoolean();
  // Any string value; wide and UTF-8 strings come as UTF-8.
  String ReadString();
  // An identifier, or False, True, nil and Null for those values.
  String ReadIdent();
  long double ReadFloat();
  float ReadSingle();
  double ReadDate();
  // Currency, in units of 1/10000.
  Int64 ReadCurrency();
  std::vector<Byte> ReadBinary();
  // The element names of a set value.
  std::vector<String> ReadSet();
  void SkipValue();
  // Raw bytes; EReadError when the stream ends first.
  void Read(void* Buffer, Longint Count);

  TReaderError OnError;
  TFindMethodEvent OnFindMethod;
  TFindComponentClassEvent OnFindComponentClass;

 protected:
  // Offers Message to OnError; true when the handler took care of it.
  virtual bool Error(const String& Message);
  virtual TMethod FindMethod(TComponent* ARoot, const String& MethodName);

 private:
  struct TFixup;
  class TNesting;
  TComponentClass FindComponentClass(const String& ClassName);
  void ReadData(TComponent* Instance);
  void ReadProperty(TPersistent* Instance);
  void ReadPropValue(TPersistent* Instance, const TPropInfo* Info);
  void SkipComponent(bool SkipHeader);
  void FixupReferences();
  void DoLoaded();
  void StopLoading();
  // Ends the loading state of the components read from index From of FLoaded on and drops them.
  void ForgetLoaded(std::size_t From);
  void SetRootName(TComponent* ARoot, const String& Name);
  [[noreturn]] void Corrupt(const String& What);
  // Records the place of Problem, met at Offset in the current component and property.
  void Place(Int64 Offset);
  // Offers Problem to OnError at its place; true when handled.
  bool Offer(const String& Problem, Int64 Offset);
  [[noreturn]] void Raise(const String& Problem, Int64 Offset);
  Int64 Remaining();

  TComponent* FOwner = nullptr;
  TComponent* FParent = nullptr;
  String FPropName;
  String FFileName;
  const TFormLineMap* FLineMap = nullptr;
  String FComponentPlace;  // the component and property path being read, for the places of problems
  String FPropertyPlace;
  Int64 FPropertyStart = 0;
  TReadPlace FErrorPlace;
  bool FPropFound = false;
  int FDepth = 0;
  std::vector<TComponent*> FLoaded;
  std::vector<TFixup> FFixups;
  // The stream when it is exactly a TMemoryStream: its many small reads skip the virtual calls.
  TMemoryStream* FMemory = nullptr;
};

class TWriter : public TFiler {
  XEV_CLASS(TWriter, TFiler)
  explicit TWriter(TStream& Stream) : TFiler(Stream) {}

  void DefineProperty(const String& Name, const TReaderProc& ReadData, const TWriterProc& WriteData,
                      bool HasData) override;
  void DefineBinaryProperty(const String& Name, const TStreamProc& ReadData, const TStreamProc& WriteData,
                            bool HasData) override;

  // The signature, Root and everything below it.
  void WriteRootComponent(TComponent* ARoot);
  // Component with its properties and children (GetChildren; for the root also the components it
  // owns that have no parent component, as forms and data modules list them).
  void WriteComponent(TComponent* Component);
  // The published properties and defined values of Instance, skipping those whose stored rule
  // says no and ordinals equal to their default; empty strings, unassigned references and events
  // are not written either.
  void WriteProperties(TPersistent* Instance);

  // ---- Values ----
  void WriteSignature();
  void WritePrefix(TFilerFlags Flags, int AChildPos);
  void WriteValue(TValueType Value);
  void WriteListBegin() { WriteValue(vaList); }
  void WriteListEnd() { WriteValue(vaNull); }
  void WriteStr(const String& Value);
  // The smallest of vaInt8, vaInt16, vaInt32 and vaInt64 that holds Value.
  void WriteInteger(Int64 Value);
  void WriteBoolean(bool Value) { WriteValue(Value ? vaTrue : vaFalse); }
  // vaString, or vaLString beyond 255 bytes.
  void WriteString(const String& Value);
  // Value (UTF-8) as a wide string.
  void WriteWideString(const String& Value);
  void WriteUTF8String(const String& Value);
  void WriteIdent(const String& Ident);
  void WriteFloat(long double Value);
  void WriteSingle(float Value);
  void WriteDate(double Value);
  void WriteCurrency(Int64 Value);
  void WriteBinary(const void* Data, Longint Count);
  void WriteSet(const std::vector<String>& Elements);
  // Name, after the path of the nested object being written.
  void WritePropName(const String& Name);
  void Write(const void* Buffer, Longint Count) { FStream.WriteBuffer(Buffer, Count); }

 private:
  void WriteProperty(TPersistent* Instance, const TPropInfo* Info);
  String ReferenceName(TComponent* Component) const;

  String FPropPath;
};

// The component named Name among the forms and data modules in memory (the application's and the
// screen's), through which references to another form ("Form2.Button1") are resolved.
TComponent* FindGlobalComponent(const String& Name);

// ---- Conversions between the forms ----

enum TStreamOriginalFormat { sofUnknown, sofBinary, sofText };
// What the stream holds from its position on (a resource header counts as binary); the position
// is left where it was.
TStreamOriginalFormat TestStreamFormat(TStream& Stream);

// Binary (with or without resource header) to text, and text to binary without header.
void ObjectBinaryToText(TStream& Input, TStream& Output);
void ObjectTextToBinary(TStream& Input, TStream& Output);
// The same, recording in Lines where each component header and property came from.
void ObjectTextToBinary(TStream& Input, TStream& Output, TFormLineMap& Lines);
// With the resource header of a .dfm resource: named after the root's class in upper case.
void ObjectResourceToText(TStream& Input, TStream& Output);
void ObjectTextToResource(TStream& Input, TStream& Output);

// The 16-bit resource header in front of a binary form in a .dfm resource.
struct TFormResourceHeader {
  String Name;
  Word Flags = 0x1030;
  Cardinal Size = 0;
};
// Reads the header when the stream holds one at its position (and returns true); otherwise
// leaves the position alone.
bool ReadResourceHeader(TStream& Stream, TFormResourceHeader& Header);
void WriteResourceHeader(TStream& Stream, const TFormResourceHeader& Header);

// ---- Components from and to form files ----

// Reads a form file in any of its forms (text, binary, resource) into Instance, or into a new
// component of the file's root class when Instance is null. FileName is named in errors.
TComponent* ReadComponentStream(TStream& Stream, TComponent* Instance, const String& FileName = String());
TComponent* ReadComponentResFile(const String& FileName, TComponent* Instance);
// Writes the binary form behind a resource header, as .dfm resources are stored.
void WriteComponentResFile(const String& FileName, TComponent* Instance);
// Instance's form file in text form.
String ComponentToText(TComponent* Instance);

// Form resources by name, as a module's RCDATA resources hold them: the bytes of a form file in
// any of its forms, registered under the name of the form class they belong to.
void RegisterFormResource(const String& Name, std::vector<Byte> Data);
// Registers the contents of a form file; EFOpenError when it cannot be read.
void RegisterFormFile(const String& Name, const String& FileName);
void UnregisterFormResource(const String& Name);
bool FormResourceExists(const String& Name);
// Reads the form resource named Name into Instance; false when there is none.
bool ReadComponentRes(const String& Name, TComponent* Instance);
// Reads the form resources of Instance's class and of its ancestors below RootAncestor, the
// furthest ancestor first, as an inherited form is built; false when none of them exists.
bool InitInheritedComponent(TComponent* Instance, TClass RootAncestor);
// What a form class's constructor calls to take on its design: the resources of its class and
// of the classes between it and TForm. Raises EResNotFound "Resource TForm1 not found".
void ReadFormResource(TComponent* Form);

}  // namespace vcl
