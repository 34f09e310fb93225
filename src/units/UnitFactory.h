// Makes a space object of a kind by its number, as the unit manager's create operations number
// them. The unit comes autoreleased, not yet set up or listed; an unknown number gives nullptr.
#pragma once

namespace hullcraft {

class C_UNIT;

class UnitFactory {
public:
    static C_UNIT* stone(int n);     // 0 to 21
    static C_UNIT* tship(int n);     // 1 to 3
    static C_UNIT* ufo(int n);       // 1, 2
    static C_UNIT* subUfo(int n);    // 1, 2
    static C_UNIT* sadou(int n);     // 1 to 6
    static C_UNIT* subSadou(int n);  // 1 to 6
};

}  // namespace hullcraft
