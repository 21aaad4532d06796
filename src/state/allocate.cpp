#include "state/allocate.h"

#include "state/zero.h"
#include "state/extents.h"
#include "state/parm.h"

namespace zelk {

void set_output_sizes(Parm& p) {
    p.mvaro = 33;   // hydrograph slots
    p.mhruo = 78;   // HRU output values
    p.mrcho = 62;   // reach output values
    p.msubo = 22;   // subbasin output values
    p.mstdo = 113;  // basin output values
    p.motot = 600;  // months of the monthly deposition series
}

void create_arrays(Parm& p, ArrayMaker& make, const Extents& e) {
    p.DimensionCounts::allocate(make, e);
    p.InitialSnapshot::allocate(make, e);
    p.UnreadVariables::allocate(make, e);
    p.OutputSums::allocate(make, e);
    p.FixedTables::allocate(make, e);
    p.RunControl::allocate(make, e);
    p.BasinParameters::allocate(make, e);
    p.LandPhaseWork::allocate(make, e);
    p.ProcessWork::allocate(make, e);
    p.SoilLayers::allocate(make, e);
    p.Schedules::allocate(make, e);
    p.Databases::allocate(make, e);
    p.HruHydrology::allocate(make, e);
    p.HruManagement::allocate(make, e);
    p.HruWaterState::allocate(make, e);
    p.HruPlantState::allocate(make, e);
    p.SubbasinArrays::allocate(make, e);
    p.WeatherStatistics::allocate(make, e);
    p.UrbanPractices::allocate(make, e);
    p.ReachArrays::allocate(make, e);
    p.ReservoirArrays::allocate(make, e);
    p.HydrographStore::allocate(make, e);
    p.RecordFiles::allocate(make, e);
    p.HruImpoundments::allocate(make, e);
    p.WeatherWork::allocate(make, e);
}

void allocate_parms(Parm& p) {
    set_output_sizes(p);
    const Extents e = derive_extents(p);

    // Size everything first, so that counts too large to hold end the run
    // before any storage is taken; then create.
    ArrayMaker plan(ArrayMaker::Mode::plan);
    create_arrays(p, plan, e);
    ArrayMaker make(ArrayMaker::Mode::create);
    create_arrays(p, make, e);

    // Starting values (new arrays are already zero; these say so).
    p.tillage_switch.fill(0);
    p.tillage_depth.fill(0.0f);
    p.tillage_days.fill(0);
    p.tillage_factor.fill(0.0f);
    p.wtmppara.fill(0.0f);
    p.wtmpset.fill(0);
    p.basinlevelcheck = 0;
    p.tmpav_lag.fill(0.0f);
#ifndef ZELK_EARLY_VARIANT
    p.tmpav_laghru.fill(0.0f);
#endif
    p.tmpav.fill(0.0f);
    p.setnan = -1.0f;
    p.countnan.fill(0);

    zero0(p);
    zero1(p);
    zero2(p);
    zeroini(p);
    zero_urbn(p);
}

}  // namespace zelk
