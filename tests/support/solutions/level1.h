// The stages of level 1. Each starts wherever the one before has left the player.
#pragma once

#include "support/player.h"

namespace toffle::level1 {

// Goes back to an overview, turns to the wall ("pg1" or "pg2") and presses what leads on from there.
void visit(Player& player, const std::string& wall, std::initializer_list<std::string> paths = {});

void spinFloss(Player& player);
void takeLollipops(Player& player);
// Ends with the press on the last card.
void turnPairs(Player& player);
// These two start as the cabinet opens, and with its jars in the strip.
void takeJars(Player& player);
void emptyJars(Player& player);
void buyGumballs(Player& player);

// Each of these ends with the press that fills the last place, before the completion.
void fillFlossStand(Player& player);
void fillLollipopStand(Player& player);
void fillBox(Player& player);
void fillRack(Player& player);
void fillPosts(Player& player);
void fillBandstand(Player& player);
void fillToyPlaces(Player& player);
void fillDoor(Player& player);

// The whole level, in this order, up to the door.
void winRingsAndSticks(Player& player);
void winTray(Player& player);
void winJug(Player& player);
void mouldChocolates(Player& player);

}  // namespace toffle::level1
