/*
 * Finds embedded resources by name and loads bitmaps from their bytes. A null bitmap, a null class
 * or an unknown name gives false and leaves the bitmap as it was.
 */
#include <XEVDesignResources.h>

#include <strings.h>

#include <vcl/Streams.h>
#include <vcl/SysUtils.h>

#include "resources/XEVResourceTable.h"

const TXEVResource* FindXEVResource(const char* Name) {
  for (std::size_t i = 0; i < XEVResourceCount; ++i)
    if (strcasecmp(XEVResources[i].Name, Name) == 0) return &XEVResources[i];
  return nullptr;
}

bool LoadXEVBitmapResource(vcl::TBitmap* Bitmap, const vcl::String& Name) {
  const TXEVResource* resource = Bitmap ? FindXEVResource(Name.c_str()) : nullptr;
  if (!resource) return false;
  vcl::TMemoryStream stream;
  stream.WriteBuffer(resource->Data, static_cast<vcl::Longint>(resource->Size));
  // Writing leaves the position at the end, where LoadFromStream would find nothing to read.
  stream.SetPosition(0);
  Bitmap->LoadFromStream(stream);
  return true;
}

bool LoadPaletteBitmap(vcl::TBitmap* Bitmap, vcl::TClass ComponentClass) {
  return ComponentClass && LoadXEVBitmapResource(Bitmap, vcl::UpperCase(ComponentClass->ClassName()));
}
