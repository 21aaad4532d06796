// The model state record: every variable of a run, reached by its own name
// (p.sol_z(ly, j), p.ihru). The record is composed of one struct per theme;
// no two themes declare the same name. Arrays are created once, by
// allocate_parms, and keep their bounds for the whole run.
#pragma once

#include "state/dimensions.h"
#include "state/snapshot.h"
#include "state/unread.h"
#include "state/output_sums.h"
#include "state/fixed_tables.h"
#include "state/run_control.h"
#include "state/basin.h"
#include "state/land_work.h"
#include "state/process_work.h"
#include "state/soil.h"
#include "state/schedules.h"
#include "state/databases.h"
#include "state/hru_hydrology.h"
#include "state/hru_management.h"
#include "state/hru_water.h"
#include "state/hru_plant.h"
#include "state/subbasin.h"
#include "state/weather_stats.h"
#include "state/urban_bmp.h"
#include "state/reach.h"
#include "state/reservoir.h"
#include "state/hydrograph.h"
#include "state/records.h"
#include "state/hru_impound.h"
#include "state/step_trace.h"
#include "state/weather_work.h"
#include "state/day_work.h"
#include "state/object_files.h"
#include "support/units.h"

namespace zelk {

struct Parm : DimensionCounts,
              InitialSnapshot,
              UnreadVariables,
              OutputSums,
              FixedTables,
              RunControl,
              BasinParameters,
              LandPhaseWork,
              ProcessWork,
              SoilLayers,
              Schedules,
              Databases,
              HruHydrology,
              HruManagement,
              HruWaterState,
              HruPlantState,
              SubbasinArrays,
              WeatherStatistics,
              UrbanPractices,
              ReachArrays,
              ReservoirArrays,
              HydrographStore,
              RecordFiles,
              HruImpoundments,
              WeatherWork,
              DayWork,
              ObjectFiles {
    // Open files of the run, by the system's unit numbers.
    UnitTable units;

    // Marks of the day's steps, for tests of their order (checked build).
    StepTrace step_trace;

    // One record per run: built and torn down out of line, never copied.
    Parm();
    ~Parm();
    // Zeroes the calling thread's working values of the HRU day (the
    // members declared thread_local in the theme structs).
    static void reset_thread_scalars();
    // The calling thread's working arrays of the HRU day (the thread_local
    // arrays of the theme structs), and a copy of another thread's into
    // the calling thread's, dimensions and values.
    struct ThreadArrays {
        Array1<float>* a1[9];
        Array2<float>* a2[1];
    };
    static ThreadArrays thread_arrays();
    static void copy_thread_arrays(const ThreadArrays& from);
    Parm(const Parm&) = delete;
    Parm& operator=(const Parm&) = delete;

    // Calls v(name, array) for every array of the record, created or not.
    template <class V>
    void visit_arrays(V&& v) {
        DimensionCounts::visit_arrays(v);
        InitialSnapshot::visit_arrays(v);
        UnreadVariables::visit_arrays(v);
        OutputSums::visit_arrays(v);
        FixedTables::visit_arrays(v);
        RunControl::visit_arrays(v);
        BasinParameters::visit_arrays(v);
        LandPhaseWork::visit_arrays(v);
        ProcessWork::visit_arrays(v);
        SoilLayers::visit_arrays(v);
        Schedules::visit_arrays(v);
        Databases::visit_arrays(v);
        HruHydrology::visit_arrays(v);
        HruManagement::visit_arrays(v);
        HruWaterState::visit_arrays(v);
        HruPlantState::visit_arrays(v);
        SubbasinArrays::visit_arrays(v);
        WeatherStatistics::visit_arrays(v);
        UrbanPractices::visit_arrays(v);
        ReachArrays::visit_arrays(v);
        ReservoirArrays::visit_arrays(v);
        HydrographStore::visit_arrays(v);
        RecordFiles::visit_arrays(v);
        HruImpoundments::visit_arrays(v);
    }

    // Calls v(name, scalar) for every int, float and text scalar.
    template <class V>
    void visit_scalars(V&& v) {
        DimensionCounts::visit_scalars(v);
        InitialSnapshot::visit_scalars(v);
        UnreadVariables::visit_scalars(v);
        OutputSums::visit_scalars(v);
        FixedTables::visit_scalars(v);
        RunControl::visit_scalars(v);
        BasinParameters::visit_scalars(v);
        LandPhaseWork::visit_scalars(v);
        ProcessWork::visit_scalars(v);
        SoilLayers::visit_scalars(v);
        Schedules::visit_scalars(v);
        Databases::visit_scalars(v);
        HruHydrology::visit_scalars(v);
        HruManagement::visit_scalars(v);
        HruWaterState::visit_scalars(v);
        HruPlantState::visit_scalars(v);
        SubbasinArrays::visit_scalars(v);
        WeatherStatistics::visit_scalars(v);
        UrbanPractices::visit_scalars(v);
        ReachArrays::visit_scalars(v);
        ReservoirArrays::visit_scalars(v);
        HydrographStore::visit_scalars(v);
        RecordFiles::visit_scalars(v);
        HruImpoundments::visit_scalars(v);
    }

    // Calls v(name, table) for every fixed-size table.
    template <class V>
    void visit_tables(V&& v) {
        DimensionCounts::visit_tables(v);
        InitialSnapshot::visit_tables(v);
        UnreadVariables::visit_tables(v);
        OutputSums::visit_tables(v);
        FixedTables::visit_tables(v);
        RunControl::visit_tables(v);
        BasinParameters::visit_tables(v);
        LandPhaseWork::visit_tables(v);
        ProcessWork::visit_tables(v);
        SoilLayers::visit_tables(v);
        Schedules::visit_tables(v);
        Databases::visit_tables(v);
        HruHydrology::visit_tables(v);
        HruManagement::visit_tables(v);
        HruWaterState::visit_tables(v);
        HruPlantState::visit_tables(v);
        SubbasinArrays::visit_tables(v);
        WeatherStatistics::visit_tables(v);
        UrbanPractices::visit_tables(v);
        ReachArrays::visit_tables(v);
        ReservoirArrays::visit_tables(v);
        HydrographStore::visit_tables(v);
        RecordFiles::visit_tables(v);
        HruImpoundments::visit_tables(v);
    }
};

}  // namespace zelk
