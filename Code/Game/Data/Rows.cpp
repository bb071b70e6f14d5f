#include "Game/Data/Rows.h"

namespace Game::Data {

void Building::Describe(Framework::Columns& column) {
    column("Id", Id)("IslandId", IslandId)("Name", Name)("Wname", Wname)("Slevel", Slevel)("Wlevel", Wlevel);
    column("Time", Time)("Coin", Coin)("Scost", Scost)("Bcost", Bcost)("Wcost", Wcost);
    column("Dreward", Dreward)("Hreward", Hreward)("Mreward", Mreward);
}

void Tinyman::Describe(Framework::Columns& column) {
    column("Id", Id)("Type", Type)("Name", Name)("Sex", Sex)("Family", Family)("Des", Des);
    column("Gold", Gold)("Heart", Heart)("Energy", Energy);
}

void Insect::Describe(Framework::Columns& column) { column("Id", Id)("Type", Type)("Bone", Bone)("Skin", Skin); }

void Pettools::Describe(Framework::Columns& column) {
    column("Id", Id)("Type", Type)("Function", Function)("Icon", Icon)("Price", Price);
}

void Quest::Describe(Framework::Columns& column) {
    column("Id", Id)("Type", Type)("Description", Description)("Target", Target);
}

void Card::Describe(Framework::Columns& column) { column("Id", Id)("Type", Type)("IsRead", IsRead); }

}  // namespace Game::Data
