#pragma once
// A count of the changes that move items in the menus' trees or change what finds them (a
// command identifier, a native menu, a shortcut, a merge): a menu's item index is made again
// when the count moved since it was made.
unsigned ItemTreesGeneration();
void ItemTreesChanged();
