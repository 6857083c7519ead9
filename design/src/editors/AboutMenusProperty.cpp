/*
 * Shows a fixed text without reading the property's value; paReadOnly keeps that text from being
 * typed into it.
 */
#include <XEVMenuClass.h>
#include <XEVMenuEditors.h>

#include <vcl/SysUtils.h>

using designer::TPropertyAttributes;

void TXEVAboutMenus::Edit() { ShowMenusAbout(); }

TPropertyAttributes TXEVAboutMenus::GetAttributes() {
  return {designer::paDialog, designer::paMultiSelect, designer::paReadOnly};
}

vcl::String TXEVAboutMenus::GetValue() { return vcl::Format("(%s)", "About XEV Menus"); }
