// Bacteria of the current HRU: persistent and less persistent, each on the
// foliage, in the soil solution of the surface layer and sorbed to the
// surface-layer soil. Counts are per hectare of the HRU, as manure and
// grazing apply them.
#pragma once

namespace zelk {

struct Parm;

// One day of HRU j's bacteria: wash-off from the foliage on a rain of at
// least 2.54 mm, die-off and regrowth of the six pools at the day's air
// temperature, and the loads of the day carried by surface runoff
// (bactrop, bactrolp), sediment (bactsedp, bactsedlp) and percolation out
// of layer 1 (bactlchp, bactlchlp), all taken from their pools. After the
// warm-up the loads and the net losses of the four soil pools are added,
// weighted by the HRU's share of the basin, to the basin sums.
void bacteria(Parm& p, int j);

}  // namespace zelk
