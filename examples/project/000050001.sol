 .Sol file Subbasin:5 HRU:1
 Soil Name: Bottom silt loam
 Soil Hydrologic Group: B
 Maximum rooting depth(m) :      2000.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.300
 Texture 1                :
 Depth                [mm]:      300.00      800.00     1500.00     2000.00
 Bulk Density Moist [g/cc]:        1.35        1.40        1.45        1.50
 Ave. AW Incl. Rock Frag  :        0.21        0.20        0.19        0.18
 Ksat. (est.)      [mm/hr]:       30.00       22.00       18.00       25.00
 Organic Carbon [weight %]:        2.00        1.00        0.60        0.30
 Clay           [weight %]:       20.00       22.00       20.00       16.00
 Silt           [weight %]:       62.00       60.00       58.00       54.00
 Sand           [weight %]:       18.00       18.00       22.00       30.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.13        0.13        0.13        0.13
 Erosion K                :        0.34        0.34        0.34        0.34
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
 Calcium Carbonate        :        0.00        0.00        0.00        0.00
 Soil pH                  :        6.60        6.80        7.00        7.20
