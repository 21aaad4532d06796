 .Sol file Subbasin:2 HRU:3
 Soil Name: Claypan silt loam
 Soil Hydrologic Group: D
 Maximum rooting depth(m) :      1400.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                :
 Depth                [mm]:      200.00      380.00      760.00     1400.00
 Bulk Density Moist [g/cc]:        1.40        1.45        1.55        1.55
 Ave. AW Incl. Rock Frag  :        0.22        0.18        0.11        0.12
 Ksat. (est.)      [mm/hr]:       10.00        3.00        0.60        1.00
 Organic Carbon [weight %]:        1.60        0.80        0.50        0.30
 Clay           [weight %]:       20.00       35.00       52.00       40.00
 Silt           [weight %]:       68.00       58.00       42.00       50.00
 Sand           [weight %]:       12.00        7.00        6.00       10.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.12        0.12        0.12        0.12
 Erosion K                :        0.43        0.43        0.43        0.43
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
 Calcium Carbonate        :        0.00        0.00        0.00        0.00
 Soil pH                  :        6.00        5.60        5.50        6.00
