#pragma once
// The gallery's menu scenes, one per file: each opens one menu of the gallery's application
// through scripted input and poses it (hovers, opened submenus) for its capture.
#include <vector>

#include "DemoSupport.h"
#include "GalleryApp.h"

TMenuScene FileMenuScene(TGalleryApp& App);
TMenuScene DeepSubmenuScene(TGalleryApp& App);
TMenuScene RadioGroupsScene(TGalleryApp& App);
TMenuScene MergedMenuScene(TGalleryApp& App);
TMenuScene BarAsPopupScene(TGalleryApp& App);
TMenuScene GradientPopupScene(TGalleryApp& App);
TMenuScene PicturePopupScene(TGalleryApp& App);
TMenuScene FormMenuScene(TGalleryApp& App);
TMenuScene ApplicationMenuScene(TGalleryApp& App);

// All of them, in the gallery's order.
std::vector<TMenuScene> GalleryScenes(TGalleryApp& App);

// Opens entry Position of App's menu bar with a click on it.
std::function<void()> OpenBarEntry(TGalleryApp& App, int Position);
// Pops Menu up at the point (X, Y) of the main form's client area.
std::function<void()> PopupInMainForm(TGalleryApp& App, TXEVMenu* Menu, int X, int Y);
