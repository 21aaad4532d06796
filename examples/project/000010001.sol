 .Sol file Subbasin:1 HRU:1
 Soil Name: Silt loam
 Soil Hydrologic Group: B
 Maximum rooting depth(m) :     1500.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                :
 Depth                [mm]:      300.00     1000.00     1500.00
 Bulk Density Moist [g/cc]:        1.35        1.45        1.50
 Ave. AW Incl. Rock Frag  :        0.20        0.18        0.15
 Ksat. (est.)      [mm/hr]:       12.00        6.00        3.00
 Organic Carbon [weight %]:        1.50        0.80        0.30
 Clay           [weight %]:       20.00       25.00       30.00
 Silt           [weight %]:       60.00       55.00       50.00
 Sand           [weight %]:       20.00       20.00       20.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.13        0.13        0.13
 Erosion K                :        0.32        0.32        0.32
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
