#include <XEVMenuBuilder.h>

#include <XEVMenuBase.h>
#include <XEVMenuItem.h>

using namespace vcl;

TXEVMenuBuilder::~TXEVMenuBuilder() {
  // The tree goes with the inherited destruction, after this window's own part: it must not call
  // back into it while it does.
  if (XEVMenuTree) {
    XEVMenuTree->OnGetSelectedIndex = TTVExpandedEvent();
    XEVMenuTree->OnEdited = TTVEditedEvent();
  }
  if (XEVMenuBuilder == this) XEVMenuBuilder = nullptr;
}

void TXEVMenuBuilder::ReleaseForClosing() {
  MenuOwner = nullptr;
  Release();
}

void TXEVMenuBuilder::DoFormClose(TObject*, TCloseAction& Action) {
  MenuOwner = nullptr;
  Action = caFree;
}

// Items deleted by other means take their nodes with them, so that no node is left with a freed
// item.
void TXEVMenuBuilder::ComponentDeleted(designer::IPersistent* Item) {
  TPersistent* deleted = designer::ExtractPersistent(Item);
  if (deleted && deleted == MenuOwner) {
    ReleaseForClosing();
  } else if (deleted) {
    for (TTreeNode* node = XEVMenuTree->Items()->GetFirstNode(); node; node = node->GetNext())
      if (deleted == NodeItem(node)) {
        node->Delete();
        break;
      }
  }
  inherited::ComponentDeleted(Item);
}

void TXEVMenuBuilder::FormClosed(TCustomForm* Form) {
  ReleaseForClosing();
  inherited::FormClosed(Form);
}
