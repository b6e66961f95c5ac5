#pragma once
// How a collider's surface rubs and bounces. When two surfaces meet, each value is combined by the
// stronger of their two modes (Maximum over Multiply over Minimum over Average).
namespace eng {

enum class MaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;  // kept for content; the solver has one friction, the dynamic one
    float bounciness = 0;
    MaterialCombine frictionCombine = MaterialCombine::Average;
    MaterialCombine bounceCombine = MaterialCombine::Average;

    static float Combine(float a, float b, MaterialCombine ma, MaterialCombine mb) {
        MaterialCombine m = ma > mb ? ma : mb;
        switch (m) {
            case MaterialCombine::Minimum:
                return a < b ? a : b;
            case MaterialCombine::Multiply:
                return a * b;
            case MaterialCombine::Maximum:
                return a > b ? a : b;
            default:
                return (a + b) * 0.5f;
        }
    }
};

}  // namespace eng
