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
# ScreenDamageTest and TimeTest test the headless desktop's pictures of the windows, its damage
# tracking, host and clock.
xev_test(win_window DEPS XEVWin EXCLUDE DefWindowProcTest.cpp InputTest.cpp ScreenDamageTest.cpp TimeTest.cpp)
# ShowDelayTest times the menu show delay on the headless clock and sets it, which on Windows
# and Wine changes it for every program at once (Wine, besides, opens a hovered submenu at
# once: WinMenu.h).
xev_test(win_menu DEPS XEVWin EXCLUDE ShowDelayTest.cpp)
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
# MainMenuPopupTest.NoTemporaryMenuRaisesOutOfResources makes menus until the system has no
# more. Windows stops a process at its own quota of USER objects (10,000 by default); Wine's
# USER handles are one table for every program of the prefix, so while the test holds them the
# tests beside it cannot make a window or a menu ("Out of system resources", or they wait). It
# runs here alone ("alone." in its name); its parallel entry is on the list below.
add_test(NAME popup.alone.MainMenuPopupTest.NoTemporaryMenuRaisesOutOfResources COMMAND test_popup
  --gtest_filter=MainMenuPopupTest.NoTemporaryMenuRaisesOutOfResources WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(popup.alone.MainMenuPopupTest.NoTemporaryMenuRaisesOutOfResources PROPERTIES RUN_SERIAL TRUE
  TIMEOUT 60)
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
  # Wine's GetGuiResources answers 0 for GR_GDIOBJECTS whatever the process holds (Windows
  # counts them), so a count that must change cannot.
  "vcl_graphics\\.Canvas\\.OnlyAPenOtherThanTheDefaultMakesAnObject"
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
  # Wine's menu loop does not carry out a WM_MENUCHAR answer of MNC_SELECT (highlight only),
  # which the package gives for owner-drawn entries that share a mnemonic (WinMenu.h,
  # TrackPopupMenu).
  "dispatch\\.Keys/Mnemonic\\.ChoosesTheEntryOfTheOpenMenu/Shared(HighlightsTheFirst|MovesToTheNext|WrapsAround|AfterTheHighlight)"
  # Wine makes a popup as wide as its widest entry whatever the screen, and keeps the size in
  # 16 bits: a million-character caption gets a window that is neither the screen's width nor
  # at its left edge (WinMenu.h, TrackPopupMenu).
  "popup\\.PopupTest\\.AHugeCaptionOpensInAWindowNoLargerThanTheScreen"
  # win_window and win_menu, each with its reason. Where the platform differs from Windows on
  # purpose, or Wine does, the platform/win header where the call is declared says so.
  # Our platform refuses a null window procedure, which Windows and Wine take (WinUser.h).
  "win_window\\.SubclassTest\\.SetWindowLongPtrReturnsThePreviousProcedure"
  # The headless desktop's end of input; the real GetMessageA waits for the next message.
  "win_window\\.QueueTest\\.HeadlessGetMessageEndsWhenNothingIsLeft"
  # Wine's TranslateMessage answers TRUE for a null message.
  "win_window\\.QueueTest\\.TranslateMessageRefusesANullMessage"
  # The headless platform takes only WH_GETMESSAGE hooks of the calling thread; Windows takes others.
  "win_window\\.QueueTest\\.OnlyThreadMessageHooksOfThisThreadAreAccepted"
  # Wine's GetGuiResources answers 0 for USER objects (WinBase.h).
  "win_window\\.LifecycleTest\\.DestroyReachesTheWindowBeforeItsChildrenAndFinishesWithNcDestroy"
  "win_menu\\.MenuModel\\.CreateAndDestroyCountAsUserObjects"
  # Wine sends no WM_DESTROY to a window whose WM_CREATE refused (Windows destroys it as any
  # other), and counts no USER objects.
  "win_window\\.LifecycleTest\\.AWindowRefusingCreationIsDestroyedAndNotReturned"
  # Wine's GetWindowTextA answers for a null window (WinUser.h).
  "win_window\\.LifecycleTest\\.InvalidHandlesFailCleanly"
  # Run alone (popup.alone., above): Wine's USER handles are shared by every program.
  "popup\\.MainMenuPopupTest\\.NoTemporaryMenuRaisesOutOfResources"
  # Wine's AdjustWindowRectEx reads through a null rectangle and faults (WinUser.h).
  "win_window\\.LifecycleTest\\.AdjustingANullRectangleFails"
  # A golden capture of the headless desktop's fonts and frames.
  "win_window\\.DesktopGoldenTest\\.TwoOverlappingFramedWindows"
  "win_menu\\.MenuGolden\\.TextBarWithAnOpenSubmenu"
  "win_menu\\.MenuGolden\\.SystemMenuOpen"
  # Captions: Wine draws them as a gradient towards COLOR_GRADIENTACTIVECAPTION, as Windows
  # does with gradient captions on; our platform fills them with COLOR_ACTIVECAPTION. Wine
  # also sends a child's WM_NCPAINT from its BeginPaint, inside WM_PAINT.
  "win_window\\.ChildPaintTest\\.ChildRepaintsFrameAndClientAfterTheParentThatCoversIt"
  "win_window\\.ChildPaintTest\\.ClipChildrenKeepsTheParentsPaintingOffTheChild"
  # Wine's menu loop (WinMenu.h, TrackPopupMenu): with TPM_NONOTIFY it sends WM_MENUSELECT
  # and no WM_ENTERMENULOOP; it measures owner-drawn entries each time the menu opens; it
  # gives no ODS_DEFAULT, nor ODS_DISABLED for MF_DISABLED alone; Enter on a greyed entry
  # closes the menu; it shifts a popup that does not fit inside the screen instead of
  # flipping it around its point; it does not carry out MNC_SELECT; among text entries
  # sharing a mnemonic it chooses the first at once; it leaves MF_HILITE on the last
  # highlighted entry once the menu has closed.
  "win_menu\\.PopupProtocol\\.NoNotifyLeavesOnlyTheDrawingProtocol"
  "win_menu\\.PopupProtocol\\.MeasuresOncePerEntryAndAgainAfterModify"
  "win_menu\\.PopupProtocol\\.ItemStateFollowsEntryState"
  "win_menu\\.PopupProtocol\\.AHighlightedDisabledEntryCannotBeChosen"
  "win_menu\\.PopupProtocol\\.AlignmentPlacesThePopupAroundX"
  "win_menu\\.PopupProtocol\\.MenuCharAnswersAreCarriedOut"
  "win_menu\\.PopupProtocol\\.TextMnemonicsChooseWithoutAsking"
  "win_menu\\.PopupProtocol\\.TheHighlightedEntryReadsHilite"
  # Wine keeps the submenu ModifyMenuA replaces without MF_POPUP; Windows documents that it
  # destroys it, as our platform does (WinMenu.h).
  "win_menu\\.MenuModel\\.ModifyWithoutPopupDestroysTheSubmenu"
  # Wine's GetMenuItemInfoA clears hSubMenu when it is not asked for, and fills a short
  # buffer without a terminator (WinMenu.h).
  "win_menu\\.MenuModel\\.InsertMenuItemRecordsTypeStateAndContent"
  "win_menu\\.MenuModel\\.GetMenuItemInfoCopiesTextWithinTheBuffer"
  # Wine's AppendMenuA takes a destroyed submenu (WinMenu.h).
  "win_menu\\.MenuModel\\.BadRecordsAndSubmenusAreRejected"
  # Wine's window menu ends with "About Wine", not Close: End highlights it and Enter opens
  # Wine's about box, which waits for input until the test's timeout.
  "win_menu\\.SystemMenu\\.AltSpaceEndEnterClosesTheWindow"
  # Wine's system menu holds two entries more than Windows' seven (WinMenu.h).
  "win_menu\\.SystemMenu\\.TheCopyHoldsTheStandardCommands"
  # The win32 test desktop opens the task-bar menu as a shell does, with WM_POPUPSYSTEMMENU;
  # Wine's default handling tracks the system menu without flagging it as the system menu in
  # WM_INITMENUPOPUP (checked with a small program; Alt+Space and the caption icon flag it).
  "win_menu\\.SystemMenu\\.TheTaskbarButtonOpensItAboveTheScreensBottom"
  # Wine reads a null accelerator array or message, and faults (WinMenu.h).
  "win_menu\\.Accelerators\\.NullArraysAndMessagesAreRefused"
)
list(JOIN wine_differences "\n" wine_differences_text)
file(WRITE ${CMAKE_BINARY_DIR}/wine-differences.txt "${wine_differences_text}\n")
