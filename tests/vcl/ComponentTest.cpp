// Ownership, notification, names and component state.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include <vcl/Classes.h>
#include <vcl/SysUtils.h>

using namespace vcl;

namespace {

std::vector<TComponentState> States;  // the state each TWatcher destructor saw

struct TEvent {
  String Receiver;
  String Subject;
  TOperation Operation;
  bool operator==(const TEvent&) const = default;
  friend void PrintTo(const TEvent& E, std::ostream* Out) {
    *Out << "{" << E.Receiver << ", " << E.Subject << ", " << (E.Operation == opInsert ? "insert" : "remove") << "}";
  }
};

// Writes every notification it receives, and its own destruction, to a shared journal.
class TWatcher : public TComponent {
  XEV_CLASS(TWatcher, TComponent)
  TWatcher(TComponent* AOwner, const String& AName, std::vector<TEvent>* AJournal)
      : TComponent(AOwner), Journal(AJournal) {
    SetName(AName);
  }
  ~TWatcher() override {
    States.push_back(ComponentState());
    Journal->push_back({Name(), "destroyed", opRemove});
  }

  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    Journal->push_back({Name(), AComponent->Name().empty() ? AComponent->ClassName() : AComponent->Name(), Operation});
    if (Operation == opRemove && AComponent == Watched) Watched = nullptr;
  }

  std::vector<TEvent>* Journal;
  TComponent* Watched = nullptr;
};

// Frees its victim, a component of the same owner, when it hears of a removal.
class TCleaner : public TWatcher {
  XEV_CLASS(TCleaner, TWatcher)
  using TWatcher::TWatcher;
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TWatcher::Notification(AComponent, Operation);
    if (Operation == opRemove && Victim) delete std::exchange(Victim, nullptr);
  }
  TComponent* Victim = nullptr;
};

// Its Notification acts on nothing but removals of components it watches, and it says so.
class TQuiet : public TWatcher {
  XEV_CLASS(TQuiet, TWatcher)
  TQuiet(TComponent* AOwner, const String& AName, std::vector<TEvent>* AJournal) : TWatcher(AOwner, AName, AJournal) {
    NotifyOnlyOfWatched(ClassInfo());
  }
};

// Derived from a quiet class without saying so itself: its own Notification may need everything.
class TLoud : public TQuiet {
  XEV_CLASS(TLoud, TQuiet)
  using TQuiet::TQuiet;
};

class OwnershipTest : public ::testing::Test {
 protected:
  std::vector<TEvent> Journal;
  std::unique_ptr<TWatcher> Form{new TWatcher(nullptr, "Form", &Journal)};
};

TEST_F(OwnershipTest, OwnerListsItsComponentsInOrderAndFreesThemLastFirst) {
  auto* a = new TWatcher(Form.get(), "A", &Journal);
  auto* b = new TWatcher(Form.get(), "B", &Journal);
  new TWatcher(a, "A1", &Journal);
  ASSERT_EQ(Form->ComponentCount(), 2);
  EXPECT_EQ(Form->Components(0), a);
  EXPECT_EQ(Form->Components(1), b);
  EXPECT_EQ(b->ComponentIndex(), 1);
  EXPECT_THROW(Form->Components(2), EListError);
  Journal.clear();

  Form.reset();
  // Each destructor runs before the owned components go, and those go last created first.
  std::vector<TEvent> expected = {{"Form", "destroyed", opRemove},
                                  {"B", "destroyed", opRemove},
                                  {"A", "destroyed", opRemove},
                                  {"A1", "destroyed", opRemove}};
  EXPECT_EQ(Journal, expected);
}

TEST_F(OwnershipTest, InsertionAndRemovalReachTheOwnerAndEveryOwnedComponent) {
  auto* a = new TWatcher(Form.get(), "A", &Journal);
  Journal.clear();
  auto* b = new TWatcher(Form.get(), "", &Journal);
  // The owner passes the news to its components before it acts on it. It hears of the insertion
  // while the new component's constructor still runs, yet is told the actual class, not a base.
  std::vector<TEvent> inserted = {{"A", "TWatcher", opInsert}, {"Form", "TWatcher", opInsert}};
  EXPECT_EQ(Journal, inserted);
  b->SetName("B");
  Journal.clear();

  delete b;
  std::vector<TEvent> removed = {{"B", "destroyed", opRemove}, {"A", "B", opRemove}, {"Form", "B", opRemove}};
  EXPECT_EQ(Journal, removed);
  EXPECT_EQ(Form->ComponentCount(), 1);
  EXPECT_EQ(Form->Components(0), a);
}

// A component that frees a sibling when it hears news must not make the owner skip anyone or
// tell anyone twice, whether the sibling was told already or is still to be told.
TEST_F(OwnershipTest, ASiblingFreedDuringTheNewsHidesNoOneElse) {
  auto* subject = new TWatcher(Form.get(), "Subject", &Journal);
  auto* a = new TWatcher(Form.get(), "A", &Journal);
  auto* before = new TCleaner(Form.get(), "Before", &Journal);
  new TWatcher(Form.get(), "B", &Journal);
  auto* after = new TCleaner(Form.get(), "After", &Journal);
  new TWatcher(Form.get(), "C", &Journal);
  before->Victim = new TWatcher(Form.get(), "D", &Journal);
  after->Victim = a;
  Journal.clear();
  delete subject;
  for (const char* name : {"Before", "B", "After", "C", "Form"})
    EXPECT_EQ(std::count(Journal.begin(), Journal.end(), TEvent{name, "Subject", opRemove}), 1) << name;
  EXPECT_EQ(Form->ComponentCount(), 4);
}

// The owner passes the news by components that would do nothing with it; everyone else hears
// it as before, last to first in the current order of Components, also when a quiet component
// starts watching a sibling or owning components after others joined.
TEST_F(OwnershipTest, QuietComponentsHearOnlyWhatTheyNeed) {
  auto* quiet = new TQuiet(Form.get(), "Quiet", &Journal);
  new TLoud(Form.get(), "Loud", &Journal);
  auto* watched = new TWatcher(Form.get(), "Watched", &Journal);
  auto* last = new TQuiet(Form.get(), "Last", &Journal);
  Journal.clear();
  delete new TWatcher(Form.get(), "", &Journal);
  EXPECT_EQ(Journal, (std::vector<TEvent>{{"Watched", "TWatcher", opInsert},
                                          {"Loud", "TWatcher", opInsert},
                                          {"Form", "TWatcher", opInsert},
                                          {"", "destroyed", opRemove},
                                          {"Watched", "TWatcher", opRemove},
                                          {"Loud", "TWatcher", opRemove},
                                          {"Form", "TWatcher", opRemove}}));

  // Watching a sibling: its removal (and from then on any removal) reaches the quiet watcher.
  watched->FreeNotification(quiet);
  quiet->Watched = watched;
  Journal.clear();
  delete watched;
  EXPECT_EQ(quiet->Watched, nullptr);
  EXPECT_EQ(Journal, (std::vector<TEvent>{{"Watched", "destroyed", opRemove},
                                          {"Loud", "Watched", opRemove},
                                          {"Quiet", "Watched", opRemove},
                                          {"Form", "Watched", opRemove}}));

  // Owning a component: the owner hears everything, to pass it on.
  new TWatcher(last, "Inner", &Journal);
  Journal.clear();
  auto* newcomer = new TWatcher(Form.get(), "", &Journal);
  EXPECT_EQ(Journal, (std::vector<TEvent>{{"Inner", "TWatcher", opInsert},
                                          {"Last", "TWatcher", opInsert},
                                          {"Loud", "TWatcher", opInsert},
                                          {"Form", "TWatcher", opInsert}}));

  last->SetComponentIndex(0);  // Last, Quiet, Loud, the newcomer
  Journal.clear();
  delete newcomer;
  EXPECT_EQ(Journal, (std::vector<TEvent>{{"", "destroyed", opRemove},
                                          {"Loud", "TWatcher", opRemove},
                                          {"Quiet", "TWatcher", opRemove},
                                          {"Inner", "TWatcher", opRemove},
                                          {"Last", "TWatcher", opRemove},
                                          {"Form", "TWatcher", opRemove}}));
}

TEST_F(OwnershipTest, FreeNotificationWorksAcrossOwnersBothWays) {
  std::vector<TEvent> other;
  std::unique_ptr<TWatcher> module(new TWatcher(nullptr, "Module", &other));
  auto* menu = new TWatcher(Form.get(), "Menu", &Journal);
  auto* images = new TWatcher(module.get(), "Images", &other);
  menu->Watched = images;
  menu->FreeNotification(images);
  EXPECT_TRUE(menu->ComponentState().Contains(csFreeNotification));
  EXPECT_TRUE(images->ComponentState().Contains(csFreeNotification));

  Journal.clear();
  delete images;
  EXPECT_EQ(menu->Watched, nullptr);
  EXPECT_EQ(Journal, (std::vector<TEvent>{{"Menu", "Images", opRemove}}));

  // The other way: the watched side hears of the watcher's end.
  auto* list = new TWatcher(module.get(), "List", &other);
  list->FreeNotification(menu);
  other.clear();
  delete menu;
  EXPECT_EQ(other, (std::vector<TEvent>{{"List", "Menu", opRemove}}));
}

TEST_F(OwnershipTest, RemovedFreeNotificationIsSilent) {
  std::vector<TEvent> other;
  std::unique_ptr<TWatcher> module(new TWatcher(nullptr, "Module", &other));
  auto* menu = new TWatcher(Form.get(), "Menu", &Journal);
  auto* images = new TWatcher(module.get(), "Images", &other);
  menu->FreeNotification(images);
  menu->RemoveFreeNotification(images);
  Journal.clear();
  delete images;
  EXPECT_TRUE(Journal.empty());
}

// A sibling's request lives only in the flag; a request from another owner that comes and
// goes must not take it away, or the sibling would miss the removal when the owner is freed.
TEST_F(OwnershipTest, ASiblingsRequestOutlivesAnotherOwnersRequest) {
  std::vector<TEvent> other;
  std::unique_ptr<TWatcher> module(new TWatcher(nullptr, "Module", &other));
  auto* menu = new TWatcher(Form.get(), "Menu", &Journal);
  auto* images = new TWatcher(Form.get(), "Images", &Journal);  // freed first with the form
  auto* viewer = new TWatcher(module.get(), "Viewer", &other);
  images->FreeNotification(menu);
  images->FreeNotification(viewer);
  delete viewer;
  Journal.clear();
  Form.reset();
  EXPECT_EQ(std::count(Journal.begin(), Journal.end(), TEvent{"Menu", "Images", opRemove}), 1);
}

TEST_F(OwnershipTest, DestroyingIsSetBeforeTheFirstDestructorRuns) {
  auto* a = new TWatcher(Form.get(), "A", &Journal);
  new TWatcher(a, "A1", &Journal);
  States.clear();
  delete a;
  ASSERT_EQ(States.size(), 2u);  // A's destructor, then A1's
  for (TComponentState s : States) EXPECT_TRUE(s.Contains(csDestroying));
  EXPECT_EQ(Form->ComponentCount(), 0);
}

TEST_F(OwnershipTest, AFailedConstructorLeavesNoTraceInTheOwner) {
  // A name taken in the owner makes the constructor fail after the base has joined the owner.
  new TWatcher(Form.get(), "Taken", &Journal);
  EXPECT_THROW(new TWatcher(Form.get(), "Taken", &Journal), EComponentError);
  EXPECT_EQ(Form->ComponentCount(), 1);
}

TEST_F(OwnershipTest, MovingAComponentToAnotherOwner) {
  std::unique_ptr<TComponent> other(new TComponent(nullptr));
  auto* a = new TWatcher(Form.get(), "A", &Journal);
  other->InsertComponent(a);
  EXPECT_EQ(a->Owner(), other.get());
  EXPECT_EQ(Form->ComponentCount(), 0);
  EXPECT_EQ(other->ComponentCount(), 1);
  EXPECT_THROW(a->InsertComponent(other.get()), EComponentError);  // would own its owner
  EXPECT_THROW(a->InsertComponent(a), EComponentError);
  other->RemoveComponent(a);
  EXPECT_EQ(a->Owner(), nullptr);
  delete a;
}

TEST(ComponentNames, ValidationAndClashes) {
  std::unique_ptr<TComponent> form(new TComponent(nullptr));
  auto* a = new TComponent(form.get());
  auto* b = new TComponent(form.get());
  a->SetName("Button1");
  EXPECT_EQ(form->FindComponent("BUTTON1"), a);
  EXPECT_EQ(form->FindComponent(""), nullptr);

  struct Case {
    const char* Name;
    const char* Message;
  } refused[] = {
      {"button1", "A component named button1 already exists"},
      {"1Button", "'1Button' is not a valid component name"},
      {"My Button", "'My Button' is not a valid component name"},
      {"A.B", "'A.B' is not a valid component name"},
  };
  for (const Case& c : refused) {
    try {
      b->SetName(c.Name);
      ADD_FAILURE() << c.Name;
    } catch (const EComponentError& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
    EXPECT_EQ(b->Name(), "");
  }
  a->SetName("BUTTON1");  // the same name in another case is no clash with itself
  EXPECT_EQ(a->Name(), "BUTTON1");
  b->SetName("_Button2");
  a->SetName("");
  b->SetName("");  // empty names never clash
  EXPECT_EQ(b->Name(), "");

  // A named component inserted into an owner that holds the name is refused and stays free.
  std::unique_ptr<TComponent> loose(new TComponent(nullptr));
  loose->SetName("Edit");
  (new TComponent(form.get()))->SetName("Edit");
  EXPECT_THROW(form->InsertComponent(loose.get()), EComponentError);
  EXPECT_EQ(loose->Owner(), nullptr);
}

// Lets several components share a name, to show that the first in Components order is found.
class TLenientOwner : public TComponent {
  XEV_CLASS(TLenientOwner, TComponent)
  using TComponent::TComponent;
  void ValidateRename(TComponent*, const String&, const String& NewName) override {
    if (NewName == "Taken") throw EComponentError("A component named Taken already exists");
  }
};

// Owners of many components find them through an index: every change of names and members must
// reach it. The same steps run on a small owner (searched directly) and on a large one.
TEST(ComponentNames, LookupFollowsRenamesInsertionsAndRemovals) {
  for (int fillers : {0, 40}) {
    SCOPED_TRACE(fillers);
    std::unique_ptr<TComponent> form(new TComponent(nullptr));
    std::unique_ptr<TComponent> other(new TComponent(nullptr));
    for (int i = 0; i < fillers; ++i)
      (new TComponent(i % 2 ? form.get() : other.get()))->SetName(Format("Filler%d", i));
    for (int i = 0; i < fillers; ++i) new TComponent(i % 2 ? form.get() : other.get());
    EXPECT_EQ(form->FindComponent("filler1") != nullptr, fillers > 0);

    auto* a = new TComponent(form.get());
    auto* b = new TComponent(form.get());
    a->SetName("Button1");
    EXPECT_EQ(form->FindComponent("BUTTON1"), a);
    a->SetName("Edit1");
    EXPECT_EQ(form->FindComponent("button1"), nullptr);
    EXPECT_EQ(form->FindComponent("eDiT1"), a);
    a->SetName("EDIT1");
    EXPECT_EQ(form->FindComponent("edit1"), a);
    EXPECT_EQ(form->FindComponent(""), nullptr);

    struct Refused {
      const char* Message;
      std::function<void()> Step;
    } refused[] = {
        {"A component named edit1 already exists", [&] { b->SetName("edit1"); }},
        {"A component named Edit1 already exists",
         [&] {
           std::unique_ptr<TComponent> loose(new TComponent(nullptr));
           loose->SetName("Edit1");
           form->InsertComponent(loose.get());
         }},
    };
    for (const Refused& r : refused) {
      try {
        r.Step();
        ADD_FAILURE() << r.Message;
      } catch (const EComponentError& e) {
        EXPECT_EQ(e.Message(), r.Message);
      }
      EXPECT_EQ(form->FindComponent("Edit1"), a);
    }
    EXPECT_EQ(b->Name(), "");

    delete a;
    EXPECT_EQ(form->FindComponent("Edit1"), nullptr);
    b->SetName("Edit1");
    EXPECT_EQ(form->FindComponent("EDIT1"), b);
    form->RemoveComponent(b);
    EXPECT_EQ(form->FindComponent("Edit1"), nullptr);
    other->InsertComponent(b);
    EXPECT_EQ(other->FindComponent("edit1"), b);
    form->InsertComponent(b);
    EXPECT_EQ(other->FindComponent("edit1"), nullptr);
    EXPECT_EQ(form->FindComponent("edit1"), b);
    b->SetName("");
    EXPECT_EQ(form->FindComponent("Edit1"), nullptr);

    std::unique_ptr<TComponent> lenient(new TLenientOwner(nullptr));
    for (int i = 0; i < fillers; ++i) new TComponent(lenient.get());
    auto* first = new TComponent(lenient.get());
    auto* second = new TComponent(lenient.get());
    first->SetName("Same");
    second->SetName("SAME");
    EXPECT_EQ(lenient->FindComponent("same"), first);
    second->SetComponentIndex(0);
    EXPECT_EQ(lenient->FindComponent("same"), second);
    delete second;
    EXPECT_EQ(lenient->FindComponent("same"), first);
    EXPECT_THROW(first->SetName("Taken"), EComponentError);
    EXPECT_EQ(lenient->FindComponent("Same"), first);
  }
}

// Components leave a large owner from the front, from the end and from the middle, with
// newcomers and moves in between: the order and every name lookup stay those of a plain list.
TEST(ComponentNames, AnOwnerKeepsOrderAndNamesWhateverOrderItsComponentsLeaveIn) {
  constexpr int kCount = 300;
  struct Order {
    const char* Name;
    std::function<int(int Left, int Step)> Next;  // the position that leaves next
  } orders[] = {
      {"first first", [](int, int) { return 0; }},
      {"last first", [](int Left, int) { return Left - 1; }},
      {"middle", [](int Left, int) { return Left / 2; }},
      {"scattered", [](int Left, int Step) { return (Step * 7919) % Left; }},
  };
  for (const Order& order : orders) {
    SCOPED_TRACE(order.Name);
    std::unique_ptr<TComponent> form(new TComponent(nullptr));
    std::vector<TComponent*> expected;
    for (int i = 0; i < kCount; ++i) {
      expected.push_back(new TComponent(form.get()));
      expected.back()->SetName(Format("Part%d", i));
    }
    std::vector<String> gone;
    for (int step = 0; !expected.empty(); ++step) {
      const auto at = static_cast<std::size_t>(order.Next(static_cast<int>(expected.size()), step));
      gone.push_back(expected[at]->Name());
      delete expected[at];
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
      if (step % 25 == 24 && !expected.empty()) {  // a newcomer, moved to the front
        expected.insert(expected.begin(), new TComponent(form.get()));
        expected.front()->SetName(Format("New%d", step));
        expected.front()->SetComponentIndex(0);
      }
      ASSERT_EQ(form->ComponentCount(), static_cast<int>(expected.size()));
      for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(form->Components(static_cast<int>(i)), expected[i]) << i;
        ASSERT_EQ(form->FindComponent(UpperCase(expected[i]->Name())), expected[i]) << expected[i]->Name();
      }
      ASSERT_EQ(form->FindComponent(gone.back()), nullptr);
    }
  }
}

TEST(ComponentState, DesigningReachesOwnedComponentsAndNewcomers) {
  std::unique_ptr<TComponent> form(new TComponent(nullptr));
  auto* a = new TComponent(form.get());
  auto* a1 = new TComponent(a);
  form->SetDesigning(true);
  EXPECT_TRUE(a1->ComponentState().Contains(csDesigning));
  auto* b = new TComponent(form.get());
  EXPECT_TRUE(b->ComponentState().Contains(csDesigning));
  form->SetDesigning(false, false);
  EXPECT_FALSE(form->ComponentState().Contains(csDesigning));
  EXPECT_TRUE(a->ComponentState().Contains(csDesigning));

  a->SetLoading(true);
  EXPECT_TRUE(a->ComponentState().Contains(csLoading));
  a->Loaded();
  EXPECT_FALSE(a->ComponentState().Contains(csLoading));
}

}  // namespace
