#pragma once
// Everything of namespace win.
#include <win/WinDef.h>
#include <win/WinBase.h>
#include <win/WinUser.h>
#include <win/WinMenu.h>
#include <win/WinGdi.h>
#include <win/WinUserDraw.h>
#include <win/Png.h>
#include <win/Desktop.h>
#include <win/WinResource.h>
#include <win/ShellApi.h>
