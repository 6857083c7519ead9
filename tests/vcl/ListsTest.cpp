// TList, TBits, TComponentList and TStringList.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <vcl/Bits.h>
#include <vcl/ComponentList.h>
#include <vcl/Lists.h>
#include <vcl/StringList.h>

using namespace vcl;

namespace {

// The list holds pointers, and Insert(1) puts &b between &a and &c. Remove returns the index the
// item had, or -1 when it is absent. After the removal and Move(0, 1) the list reads c, b, so -1
// and 2 are the nearest indexes outside it.
TEST(List, IndexErrorsNameTheIndex) {
  TList<int> list;
  int a = 1, b = 2, c = 3;
  list.Add(&a);
  list.Add(&c);
  list.Insert(1, &b);
  EXPECT_EQ(list.Items(1), &b);
  EXPECT_EQ(list.IndexOf(&c), 2);
  EXPECT_EQ(list.Remove(&a), 0);
  EXPECT_EQ(list.Remove(&a), -1);
  list.Move(0, 1);
  EXPECT_EQ(list.First(), &c);
  for (int bad : {-1, 2}) {
    try {
      list.Items(bad);
      ADD_FAILURE();
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(bad) + ")");
    }
  }
  // Insert may name the position just past the end, here 2, so 3 is the first it refuses; Delete
  // needs an existing item and already refuses 2.
  EXPECT_THROW(list.Insert(3, &a), EListError);
  EXPECT_THROW(list.Delete(2), EListError);
  list.Clear();
  EXPECT_THROW(list.Last(), EListError);
}

// Edits at the front, the end and anywhere between, in the proportions that leave a gap at the
// front, reuse it and give it back: the list reads as a plain vector given the same edits.
TEST(List, EditsAnywhereReadAsAPlainVector) {
  std::vector<int> values(64);
  TList<int> list;
  std::vector<int*> expected;
  unsigned seed = 12345;
  // A linear congruential generator with a fixed seed, so a failing step comes back on each run.
  // Unsigned overflow wraps by definition, and the high bits are used because the low ones repeat
  // after short periods. Bound must not be 0, hence the check of count before at is drawn.
  auto next = [&seed](unsigned Bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % Bound;
  };
  for (int step = 0; step < 4000; ++step) {
    const int count = static_cast<int>(expected.size());
    // With a bound of 8, half the draws add or insert and a quarter delete; with 5, two in five
    // delete and one in five inserts. The length thus swells and shrinks in each round of 1000
    // steps.
    const unsigned what = next(step % 1000 < 500 ? 8 : 5);  // growing, then mostly shrinking
    const int at = count > 0 ? static_cast<int>(next(static_cast<unsigned>(count))) : 0;
    int* value = &values[next(64)];
    if (count == 0 || what >= 5) {
      list.Add(value);
      expected.push_back(value);
    } else if (what == 0) {
      list.Delete(0);
      expected.erase(expected.begin());
    } else if (what == 1) {
      list.Delete(at);
      expected.erase(expected.begin() + at);
    } else if (what == 2) {
      // About half of the insertions go to the front, where earlier deletions may have left room.
      const int place = next(2) ? 0 : at;
      list.Insert(place, value);
      expected.insert(expected.begin() + place, value);
    } else if (what == 3) {
      // The target counts positions after the item has been taken out, as the vector's erase and
      // insert show. With count 4, to = 3 therefore puts it at the end.
      const int to = static_cast<int>(next(static_cast<unsigned>(count)));
      list.Move(at, to);
      int* moved = expected[static_cast<std::size_t>(at)];
      expected.erase(expected.begin() + at);
      expected.insert(expected.begin() + to, moved);
    } else {
      // The order counts when at is the last position: the exchange first brings the front item
      // there, and SetItems then overwrites that one.
      list.Exchange(0, at);
      list.SetItems(count - 1, value);
      std::swap(expected[0], expected[static_cast<std::size_t>(at)]);
      expected.back() = value;
    }
    ASSERT_EQ(std::vector<int*>(list.begin(), list.end()), expected) << "step " << step;
    ASSERT_EQ(list.Count(), static_cast<int>(expected.size()));
    if (!expected.empty()) {
      // The 64 pointers recur in the list, so the last item may also stand earlier. IndexOf must
      // give the first match, which need not be count - 1.
      ASSERT_EQ(list.IndexOf(expected.back()),
                std::find(expected.begin(), expected.end(), expected.back()) - expected.begin());
    }
  }
}

TEST(Bits, OpenBitIsTheLowestClearBitOrTheSize) {
  TBits bits;
  EXPECT_EQ(bits.OpenBit(), 0);
  // A command-identifier pool: take the lowest free number, give some back.
  for (int i = 0; i < 5; ++i) bits.SetBits(bits.OpenBit(), true);
  // Each round set the bit at OpenBit(), which equalled Size() while no bit was clear, so every
  // write grew the set by one.
  EXPECT_EQ(bits.Size(), 5);
  EXPECT_EQ(bits.OpenBit(), 5);
  bits.SetBits(3, false);
  bits.SetBits(1, false);
  EXPECT_EQ(bits.OpenBit(), 1);
  bits.SetBits(1, true);
  EXPECT_EQ(bits.OpenBit(), 3);
  bits.SetBits(9, true);  // grows with clear bits between
  EXPECT_EQ(bits.Size(), 10);
  EXPECT_FALSE(bits.Bits(7));
  // Shrinking drops bits 3 to 9. Bits 0 to 2 are all set, so the lowest open bit is again the
  // size. Reading at the size throws, whereas writing there would grow the set.
  bits.SetSize(3);
  EXPECT_EQ(bits.OpenBit(), 3);
  EXPECT_THROW(bits.Bits(3), EBitsError);
  EXPECT_THROW(bits.Bits(-1), EBitsError);
  EXPECT_THROW(bits.SetBits(-1, true), EBitsError);
  EXPECT_THROW(bits.SetSize(-1), EBitsError);
}

TEST(ComponentList, ForgetsFreedComponentsAndFreesWhatItOwns) {
  std::unique_ptr<TComponent> form(new TComponent(nullptr));
  auto* a = new TComponent(form.get());
  auto* b = new TComponent(form.get());
  {
    TComponentList refs(false);
    refs.Add(a);
    refs.Add(b);
    delete a;  // freed elsewhere: the list forgets it
    ASSERT_EQ(refs.Count(), 1);
    EXPECT_EQ(refs.Items(0), b);
  }
  EXPECT_EQ(form->ComponentCount(), 1);  // a list that does not own frees nothing

  {
    TComponentList owned;
    owned.Add(b);
    owned.Add(new TComponent(nullptr));
    // Extract takes b out without freeing it, and gives nullptr once b is no longer listed. Adding
    // b again places it after the loose component, which is why Delete(0) hits the loose one.
    EXPECT_EQ(owned.Extract(b), b);
    EXPECT_EQ(owned.Extract(b), nullptr);
    owned.Add(b);
    owned.Delete(0);  // frees the loose one
    EXPECT_EQ(owned.Count(), 1);
  }
  EXPECT_EQ(form->ComponentCount(), 0);  // b was freed with the list
}

TEST(StringList, TextCommaTextAndObjects) {
  TStringList list;
  int changes = 0;
  list.OnChange = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &list);
    ++changes;
  };
  // CR LF, a lone LF and a lone CR each end a line, and the last one opens no empty fourth string.
  // Text() writes CR LF after each string.
  list.SetText("one\r\ntwo words\nthree\r");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Strings(1), "two words");
  EXPECT_EQ(list.Text(), "one\r\ntwo words\r\nthree\r\n");
  // Only that a change is reported is checked, not how many times.
  EXPECT_GT(changes, 0);
  list.Add("say \"hi\"");
  list.Add("");
  // Items with a space or a quote are quoted, with inner quotes doubled. The empty string is
  // written as a quoted pair, so it survives the way back through SetCommaText.
  EXPECT_EQ(list.CommaText(), "one,\"two words\",three,\"say \"\"hi\"\"\",\"\"");

  TStringList copy;
  copy.SetCommaText(list.CommaText());
  EXPECT_TRUE(copy.Equals(list));
  // Spaces around items are dropped, a comma inside quotes belongs to its item, and the comma at
  // the end adds an empty item: four strings in all.
  copy.SetCommaText(" a , \"b,c\" ,d,");
  EXPECT_EQ(copy.Text(), "a\r\nb,c\r\nd\r\n\r\n");

  TStringList owner;
  owner.AddObject("x", &list);
  EXPECT_EQ(owner.Objects(0), &list);
  EXPECT_EQ(owner.IndexOfObject(&list), 0);
  EXPECT_EQ(owner.IndexOf("X"), 0);
  EXPECT_THROW(owner.Strings(1), EStringListError);
  owner.Assign(&copy);
  EXPECT_EQ(owner.Count(), 4);
  EXPECT_THROW(owner.Assign(nullptr), EConvertError);
}

TEST(StringList, SortedWithDuplicates) {
  TStringList list;
  list.SetCommaText("pear,Apple,fig");
  list.SetSorted(true);
  EXPECT_EQ(list.CommaText(), "Apple,fig,pear");
  // The order ignores case: "banana" lands between "Apple" and "fig", and "APPLE" counts as a
  // duplicate.
  EXPECT_EQ(list.Add("banana"), 1);
  EXPECT_EQ(list.Add("APPLE"), 0);  // ignored: the existing index
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.IndexOf("PEAR"), 3);
  list.SetDuplicates(dupError);
  EXPECT_THROW(list.Add("fig"), EStringListError);
  list.SetDuplicates(dupAccept);
  list.Add("fig");
  EXPECT_EQ(list.Count(), 5);
  // Sorting decides each position, so a sorted list refuses writes that name an index.
  EXPECT_THROW(list.Insert(0, "zz"), EStringListError);
  EXPECT_THROW(list.SetStrings(0, "zz"), EStringListError);
}

TEST(StringList, NameValuePairs) {
  TStringList list;
  list.SetValues("Width", "10");
  list.SetValues("Height", "20");
  // Names match without regard to case, so this rewrites the first line in place instead of adding
  // a third.
  list.SetValues("width", "11");
  EXPECT_EQ(list.Text(), "width=11\r\nHeight=20\r\n");  // the name as last given
  EXPECT_EQ(list.Values("HEIGHT"), "20");
  EXPECT_EQ(list.Names(1), "Height");
  // An empty value deletes the line. Values() also gives an empty string for a missing name, so
  // Count() is what shows that the line is gone.
  list.SetValues("Width", "");
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Values("Width"), "");
}

}  // namespace
