#pragma once
// The whole class library (namespace vcl). Inside the tree, include the headers you use instead.
#include <vcl/Bits.h>
#include <vcl/Classes.h>
#include <vcl/Closure.h>
#include <vcl/ComponentList.h>
#include <vcl/Lists.h>
#include <vcl/Messages.h>
#include <vcl/Object.h>
#include <vcl/Packages.h>
#include <vcl/Sets.h>
#include <vcl/ShortCuts.h>
#include <vcl/StringList.h>
#include <vcl/SysUtils.h>
#include <vcl/System.h>
#include <vcl/TypInfo.h>
