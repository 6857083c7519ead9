#pragma once
// A style file for render: package settings written as form-file properties, one a line.
//
//   # comments start with '#'
//   SelectType = selRaised             a published property of every menu component
//   MenuFont.Name = 'Tahoma'
//   SubMenus.Enabled = True            a setting of every submenu (TXEVSubMenu) and of each
//   SubMenus.BarEnabled = True         popup's top level (its PopupDetails); Enabled makes the
//   SubMenus.BarAsGradient.Active = True   settings count at all
//
// A value may run over several lines as in a form file ({ hex } data, strings joined with +).
// Problems name the style file and its line.
#include <string>

#include <XEVMenu.h>

class TMenuStyle {
 public:
  TMenuStyle() = default;
  // Raises vcl::Exception naming the file when it cannot be read or does not parse.
  static TMenuStyle Load(const std::string& Path);
  bool Empty() const { return FLines.empty(); }
  // The settings onto Menu and each of its submenus.
  void ApplyTo(TXEVMenu* Menu) const;

 private:
  struct TLine {
    bool SubMenu = false;  // the property starts with SubMenus.
    std::string Text;      // without that prefix
  };
  // The properties of one kind as a form file of Object: the others' lines are left blank, so
  // that the lines of errors are the style file's.
  std::string FormText(const std::string& Object, bool SubMenus, const std::string& Prefix, bool Menu) const;
  void Read(vcl::TComponent* Target, const std::string& Text) const;

  std::string FPath;
  std::vector<TLine> FLines;
};
