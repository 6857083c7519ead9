// The "Forms" unit of the class library's package, and the library's own start.
#include <vcl/Forms.h>
#include <vcl/Packages.h>

namespace vcl {

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

TDataModule::TDataModule(TComponent* AOwner) : TComponent(AOwner) {}

TDataModule::~TDataModule() {
  if (OnDestroy) OnDestroy(this);
}

void InitForms() {
  InitPlatformId();
  if (!Screen) Screen = new TScreen(nullptr);
  if (!Application) Application = new TApplication(nullptr);
}

void DoneForms() {
  // Application's forms still reach Screen while they are freed.
  delete Application;
  Application = nullptr;
  delete Screen;
  Screen = nullptr;
}

namespace {
// The class library is loaded as the program starts, so that Application exists when main runs.
struct TLoadClassLibrary {
  TLoadClassLibrary() { LoadPackage("Vcl40"); }
} LoadClassLibrary;
}  // namespace

}  // namespace vcl
