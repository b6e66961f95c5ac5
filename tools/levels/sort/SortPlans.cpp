/*
 * Fills a chooser plan for one kind: fixed limits and seed, then a list of shapes from nested
 * loops over colours, spare containers, entries per colour and the loose flag.
 */
#include "SortPlans.h"

namespace jiffy::sortlevels {

ChooserPlan PlanFor(SortKind kind) {
    ChooserPlan plan;
    plan.kind = kind;
    if (kind == SortKind::Amounts) {
        plan.stages = 100;
        plan.tries = 10;
        plan.stateLimit = 1'000'000;
        plan.seed = 5005;
        for (int colours = 2; colours <= kMaxJars - 2; ++colours)
            for (int extra = 1; extra <= 3; ++extra)
                for (int perColour = 3; perColour <= 4; ++perColour)
                    for (bool loose : {false, true}) {
                        int containers = colours + extra;
                        // Three spare jars are allowed only up to 5 colours. With 2 to 10 colours
                        // this leaves 22 pairs of colours and spares, times 4 variants, or 88
                        // shapes.
                        if (containers > kMaxJars || (extra == 3 && colours > 5)) continue;
                        plan.shapes.push_back({colours, containers, perColour, loose});
                    }
    } else {
        plan.stages = 10;
        plan.tries = 4;
        plan.stateLimit = 150'000;
        plan.seed = 6006;
        // Gives 3 * 2 * 2 * 2 = 24 shapes, the largest with 6 containers, within kMaxColumns.
        for (int colours = 2; colours <= 4; ++colours)
            for (int extra = 1; extra <= 2; ++extra)
                for (int perColour = 3; perColour <= 4; ++perColour)
                    for (bool loose : {false, true})
                        plan.shapes.push_back({colours, colours + extra, perColour, loose});
    }
    return plan;
}

}  // namespace jiffy::sortlevels
