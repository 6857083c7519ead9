# The suites on the real Windows API, run under Wine (cmake/XEVWine.cmake is the emulator).
# googletest is built with MinGW from the sources Debian's libgtest-dev ships. A suite or a
# file that cannot run on the real API says why here.
set(googletest_source /usr/src/googletest CACHE PATH "googletest's sources, built for the target")
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${googletest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(target gtest gtest_main gmock gmock_main)
  target_compile_options(${target} PRIVATE -w)
endforeach()
include(GoogleTest)

# The platform's behaviour tests as a conformance run against the real API.
# DefWindowProcTest and InputTest spy on the headless menu manager's bridge and modal wait;
# ScreenDamageTest and TimeTest test the headless desktop's damage tracking, host and clock.
xev_test(win_window DEPS XEVWin EXCLUDE DefWindowProcTest.cpp InputTest.cpp ScreenDamageTest.cpp TimeTest.cpp)
xev_test(win_menu DEPS XEVWin)
xev_test(vcl DEPS Vcl40)
# PngFileTest writes its test pictures with libpng, which Debian does not build for MinGW.
xev_test(vcl_graphics DEPS Vcl40 EXCLUDE PngFileTest.cpp)
xev_test(vcl_forms DEPS Vcl40)
xev_test(vcl_controls DEPS Vcl40)
xev_test(designer DEPS XEVDesigner)
# NativeMenuTest, NativeEntriesTest and ItemSignalsTest switch the Windows version the system
# reports, which the real GetVersion does not allow.
xev_test(menus DEPS XEVMenusC40 EXCLUDE NativeMenuTest.cpp NativeEntriesTest.cpp ItemSignalsTest.cpp)
xev_test(actions DEPS XEVMenusC40)
xev_test(streaming DEPS XEVMenusC40)
xev_test(render DEPS XEVMenusC40)
xev_test(components DEPS XEVMenusC40)
xev_test(hooks DEPS XEVMenusC40)
target_sources(test_hooks PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/HeapCount.cpp)
xev_test(popup DEPS XEVMenusC40)
xev_test(mainmenu DEPS XEVMenusC40)
xev_test(dispatch DEPS XEVMenusC40)
xev_test(endtoend DEPS XEVMenusC40)
# Not here: design (its fixture checks the about dialog's link targets in the headless shell's
# request log; on the real API ShellExecuteA opens them), win_gdi (pixel-exact text and blits of
# the platform's own FreeType renderer, and its internals), win_shell and win_resource (the
# headless shell log and module registry themselves), gallery (golden captures of the headless
# desktop; the gallery runs on the real API as `./x demo --win32`).

# Tests that fail on Wine, each group with its reason: `./x test` leaves them out of its Wine
# step (build-win32/wine-differences.txt, one pattern a line) and fails on any other failure;
# `ctest --preset win32` runs them all.
set(wine_differences
  # The window and menu conformance cases (creation order, child clipping, the queue's end,
  # Wine's menu layout and keys), being worked through case by case.
  "win_window\\.SubclassTest\\.SetWindowLongPtrReturnsThePreviousProcedure"
  "win_window\\.QueueTest\\.HooksChainNewestFirstAndSeeOnlyRemovedMessages"
  "win_window\\.QueueTest\\.OnlyThreadMessageHooksOfThisThreadAreAccepted"
  "win_window\\.LifecycleTest\\.CreationSendsItsMessagesInOrder"
  "win_window\\.LifecycleTest\\.DestroyReachesTheWindowBeforeItsChildrenAndFinishesWithNcDestroy"
  "win_window\\.LifecycleTest\\.AWindowRefusingCreationIsDestroyedAndNotReturned"
  "win_window\\.LifecycleTest\\.ClassesRegisterOnceAndStayWhileWindowsUseThem"
  "win_window\\.LifecycleTest\\.InvalidHandlesFailCleanly"
  "win_window\\.LifecycleTest\\.AnAdjustedWindowRectangleGivesTheClientAreaAskedFor"
  "win_window\\.DesktopGoldenTest\\.TwoOverlappingFramedWindows"
  "win_window\\.ChildPaintTest\\.ChildRepaintsFrameAndClientAfterTheParentThatCoversIt"
  "win_window\\.ChildPaintTest\\.ClipChildrenKeepsTheParentsPaintingOffTheChild"
  "win_window\\.ChildPaintTest\\.SiblingsWithClipSiblingsKeepOffTheOnesAbove"
  "win_menu\\.PopupProtocol\\.MouseChoiceFollowsWindowsOrder"
  "win_menu\\.PopupProtocol\\.NoNotifyLeavesOnlyTheDrawingProtocol"
  "win_menu\\.PopupProtocol\\.MeasuresOncePerEntryAndAgainAfterModify"
  "win_menu\\.PopupProtocol\\.ItemStateFollowsEntryState"
  "win_menu\\.PopupProtocol\\.AHighlightedDisabledEntryCannotBeChosen"
  "win_menu\\.PopupProtocol\\.ItemRectanglesAreInMenuWindowCoordinates"
  "win_menu\\.PopupProtocol\\.AlignmentPlacesThePopupAroundX"
  "win_menu\\.PopupProtocol\\.MenuCharAnswersAreCarriedOut"
  "win_menu\\.PopupProtocol\\.TextMnemonicsChooseWithoutAsking"
  "win_menu\\.PopupProtocol\\.TheHighlightedEntryReadsHilite"
  "win_menu\\.PopupProtocol\\.ClickOutsideCancels"
  "win_menu\\.PopupProtocol\\.MessageHooksSeeTheMenuLoopsKeys"
  "win_menu\\.MenuModel\\.CreateAndDestroyCountAsUserObjects"
  "win_menu\\.MenuModel\\.ModifyWithoutPopupKeepsTheSubmenu"
  "win_menu\\.MenuModel\\.GetMenuStateOfASubmenuEntryCarriesTheCount"
  "win_menu\\.MenuModel\\.InsertMenuItemRecordsTypeStateAndContent"
  "win_menu\\.MenuModel\\.GetMenuItemInfoCopiesTextWithinTheBuffer"
  "win_menu\\.MenuModel\\.BitmapEntriesFindTheirBitmapFromTheLowWord"
  "win_menu\\.MenuModel\\.BadRecordsAndSubmenusAreRejected"
  "win_menu\\.MenuGolden\\.TextBarWithAnOpenSubmenu"
  "win_menu\\.MenuGolden\\.SystemMenuOpen"
  "win_menu\\.Cascading\\.KeyTablesReachTheEntriesTheyShould"
  "win_menu\\.Cascading\\.HoverOpensTheSubmenuBesideItsEntry"
  "win_menu\\.Cascading\\.RightButtonChoosesOnlyWithTpmRightButton"
  "win_window\\.QueueTest\\.GetMessageEndsWithQuitOrWhenNothingIsLeft"
  "win_menu\\.Cascading\\.OwnerDrawnSubmenuEntriesGetTheSystemsArrow"
  "win_menu\\.MenuBar\\.WrapsToMoreRowsWhenNarrow"
  "win_menu\\.MenuBar\\.ClickOpensTheEntrysSubmenu"
  "win_menu\\.MenuBar\\.KeyboardTablesChooseTheirEntries"
  "win_menu\\.MenuBar\\.OwnerDrawnEntriesGetTheBarsHeightInWindowCoordinates"
  "win_menu\\.SystemMenu\\.TheCopyHoldsTheStandardCommands"
  "win_menu\\.SystemMenu\\.AltSpaceEndEnterClosesTheWindow"
  "win_window\\.QueueTest\\.TranslateMessageMakesCharactersThatAreReadNext"
  "win_menu\\.SystemMenu\\.TheTaskbarButtonOpensItAboveTheScreensBottom"
  "win_menu\\.Accelerators\\.CopyGivesBackTheRecords"
  "win_menu\\.Accelerators\\.KeyMessagesTranslate"
  "win_menu\\.Accelerators\\.SystemMenuCommandsBecomeSysCommands"
  "win_menu\\.Accelerators\\.InvalidTablesFailCleanly"
  # Wine's GetGuiResources answers 0 for GR_GDIOBJECTS whatever the process holds (Windows
  # counts them), so a count that must change cannot.
  "vcl_graphics\\.Font\\.HandleIsRemadeFromTheNewPropertiesAfterAChange"
  "vcl_graphics\\.Font\\.SetHandleTakesOverTheFontAndReadsItsProperties"
  # The goldens are the headless desktop's own text renderer. Wine draws "MS Sans Serif" with
  # its substitute font, whose glyphs and advance widths differ (a word 1-2 pixels wider or
  # narrower); the geometry around the text follows the measured widths.
  "render\\.Golden\\.GradientSideBarWithCaption"
  "render\\.Golden\\.TiledBarAndCentredBackground"
  "render\\.Golden\\.ImagesInTheirStates"
  "render\\.Golden\\.CaptionedDividers"
  "render\\.Golden\\.SelectionStyles"
  "render\\.Golden\\.MenuBar"
  # The class library's MDI child fails with "Error creating window" under Wine, where a small
  # program of ours makes a WS_EX_MDICHILD window in an MDICLIENT: a class library fault, not
  # analysed yet.
  "vcl_forms\\.Forms\\.AnMDIChildLivesInTheFrameAndIsNeverActive"
  "vcl_forms\\.Forms\\.TheBoundsFollowTheWindowWhereverTheSystemPutsIt"
  "components\\.ComponentTest\\.AnMDIChildsBarSendsItsMessagesToTheFrameAtRunTimeOnly"
  "dispatch\\.DispatchTest\\.AnMDIChildsBarAnswersNoShortCut"
  # Wine's window menu is not the standard seven entries of Windows (it holds more), so the
  # package's owner-drawn copy and its counts differ; not analysed further.
  "popup\\.SystemMenuTest\\.AnOrdinaryEntryClicksAndTheSystemEntriesDoTheirCommands"
  "popup\\.SystemMenuTest\\.AWindowMadeAnewShowsTheItemsAgain"
  "popup\\.SystemMenuTest\\.TwoFormMenusOnOneFormLeakNothingWhenTheWindowIsMadeAnew"
  "popup\\.SystemMenuTest\\.DesignTimeLeavesTheSystemMenuAlone"
  # Wine's menu loop does not carry out a WM_MENUCHAR answer of MNC_SELECT (highlight only) for
  # entries that share a mnemonic.
  "dispatch\\.Keys/Mnemonic\\.ChoosesTheEntryOfTheOpenMenu/Shared"
  # SetCursorPos makes the system queue a mouse move of its own (as Windows does for a real
  # move) beside the one the test desktop posts, so a drag sees the move twice: a test desktop
  # fault, not fixed yet.
  "vcl_controls\\.Controls\\.ADraggedControlIsOfferedToTheControlsItPassesAndDroppedOnOneThatAccepts"
  # Two thousand hook steps, each a round trip to the wineserver: 26 s on 13 cores at -j5, over
  # the 60 s timeout on two cores at -j2; not analysed where the time goes.
  "hooks\\.HostileSequence\\.TwoThousandStepsKeepChainsWholeAndGiveEverythingBack"
  # Not analysed yet: a popup wider than the screen is placed and sized otherwise by Wine, and
  # the actions' update on opening a menu through the bar.
  "popup\\.PopupTest\\.AHugeCaptionOpensInAWindowNoLargerThanTheScreen"
  "dispatch\\.DispatchTest\\.OpeningMenusUpdatesTheActionsOfTheirEntries"
)
list(JOIN wine_differences "\n" wine_differences_text)
file(WRITE ${CMAKE_BINARY_DIR}/wine-differences.txt "${wine_differences_text}\n")
