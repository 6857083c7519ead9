#pragma once
// The host designer as a whole. Inside the tree, include the headers you use instead.
#include <designer/ComponentEditors.h>
#include <designer/DesignNotification.h>
#include <designer/DesignSession.h>
#include <designer/DesignWindows.h>
#include <designer/FormDesigner.h>
#include <designer/ObjectInspector.h>
#include <designer/PropertyEditors.h>
#include <designer/Registry.h>
