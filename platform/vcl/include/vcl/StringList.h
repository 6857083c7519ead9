#pragma once
// TStrings, the class library's abstract list of texts with an object beside each, and TStringList,
// its stored form with sorting and a change event.
//
// Text joins the texts with CR LF line ends (and splits at CR LF, LF or CR); CommaText joins them with
// commas, quoting a text that holds a blank, a comma or a quote ("a b" and "x""y"). IndexOf and the
// sorted order compare regardless of case.
#include <vector>

#include <vcl/Classes.h>
#include <vcl/Closure.h>

namespace vcl {

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStrings : public TPersistent {
  XEV_CLASS(TStrings, TPersistent)
  virtual int Count() const = 0;
  // Index outside the list raises EStringListError "List index out of bounds (i)".
  virtual String Strings(int Index) const = 0;
  virtual void SetStrings(int Index, const String& S) = 0;
  virtual TObject* Objects(int Index) const = 0;
  virtual void SetObjects(int Index, TObject* AObject) = 0;
  virtual void Insert(int Index, const String& S) = 0;
  virtual void Delete(int Index) = 0;
  virtual void Clear() = 0;

  virtual int Add(const String& S);
  int AddObject(const String& S, TObject* AObject);
  void InsertObject(int Index, const String& S, TObject* AObject);
  void AddStrings(const TStrings& Strings);
  virtual int IndexOf(const String& S) const;
  int IndexOfObject(const TObject* AObject) const;
  // "Name=Value" entries.
  int IndexOfName(const String& Name) const;
  String Names(int Index) const;
  String Values(const String& Name) const;
  void SetValues(const String& Name, const String& Value);

  String Text() const;
  void SetText(const String& Value);
  String CommaText() const;
  void SetCommaText(const String& Value);

  // Copies the texts and objects of another TStrings.
  void Assign(TPersistent* Source) override;
  bool Equals(const TStrings& Other) const;
};

class TStringList : public TStrings {
  XEV_CLASS(TStringList, TStrings)
  TStringList() = default;

  int Count() const override { return static_cast<int>(FItems.size()); }
  String Strings(int Index) const override;
  // Raises EStringListError "Operation not allowed on sorted string list" while Sorted.
  void SetStrings(int Index, const String& S) override;
  TObject* Objects(int Index) const override;
  void SetObjects(int Index, TObject* AObject) override;
  // Raises EStringListError "Operation not allowed on sorted string list" while Sorted.
  void Insert(int Index, const String& S) override;
  void Delete(int Index) override;
  void Clear() override;
  // In a sorted list: at its place; a duplicate is ignored (dupIgnore, giving the existing index),
  // added (dupAccept) or refused with EStringListError "String list does not allow duplicates".
  int Add(const String& S) override;
  int IndexOf(const String& S) const override;

  bool Sorted() const { return FSorted; }
  void SetSorted(bool Value);
  TDuplicates Duplicates() const { return FDuplicates; }
  void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
  // Binary search of a sorted list: true when found; Index is the position found or to insert at.
  bool Find(const String& S, int& Index) const;
  void Sort();

  TNotifyEvent OnChange;

 private:
  struct TItem {
    String Text;
    TObject* Object = nullptr;
  };
  std::size_t Check(int Index) const;
  void InsertItem(int Index, const String& S);
  void Changed();

  std::vector<TItem> FItems;
  bool FSorted = false;
  TDuplicates FDuplicates = dupIgnore;
};

}  // namespace vcl
