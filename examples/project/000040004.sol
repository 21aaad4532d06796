 .Sol file Subbasin:4 HRU:4
 Soil Name: Millers loam
 Soil Hydrologic Group: B
 Maximum rooting depth(m) :      1800.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.300
 Texture 1                :
 Depth                [mm]:      250.00      700.00     1300.00     1800.00
 Bulk Density Moist [g/cc]:        1.40        1.45        1.50        1.55
 Ave. AW Incl. Rock Frag  :        0.19        0.17        0.15        0.14
 Ksat. (est.)      [mm/hr]:       30.00       18.00       12.00       10.00
 Organic Carbon [weight %]:        1.50        0.70        0.30        0.20
 Clay           [weight %]:       16.00       22.00       25.00       22.00
 Silt           [weight %]:       45.00       40.00       38.00       40.00
 Sand           [weight %]:       39.00       38.00       37.00       38.00
 Rock Fragments   [vol. %]:        2.00        2.00        3.00        5.00
 Soil Albedo (Moist)      :        0.15        0.15        0.15        0.15
 Erosion K                :        0.30        0.30        0.30        0.30
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
 Calcium Carbonate        :        0.00        0.00        0.00        0.00
 Soil pH                  :        6.50        6.60        6.80        7.00
