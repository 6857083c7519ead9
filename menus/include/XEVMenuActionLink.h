#pragma once
// TXEVMenuActionLink: the link of a TXEVMenuItem to its action, through which the item follows
// the action's values and a click executes the action.
#include <vcl/ActnList.h>

class TXEVMenuActionLink : public vcl::TActionLink {
  XEV_CLASS(TXEVMenuActionLink, vcl::TActionLink)
};
