 .Sol file Subbasin:1 HRU:1
 Soil Name: Ridge cherty silt loam
 Soil Hydrologic Group: B
 Maximum rooting depth(m) :      1500.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.300
 Texture 1                :
 Depth                [mm]:      180.00      510.00     1000.00     1500.00
 Bulk Density Moist [g/cc]:        1.30        1.40        1.45        1.55
 Ave. AW Incl. Rock Frag  :        0.18        0.14        0.10        0.09
 Ksat. (est.)      [mm/hr]:       35.00       25.00       20.00       15.00
 Organic Carbon [weight %]:        2.20        0.80        0.30        0.20
 Clay           [weight %]:       14.00       18.00       30.00       35.00
 Silt           [weight %]:       66.00       58.00       40.00       35.00
 Sand           [weight %]:       20.00       24.00       30.00       30.00
 Rock Fragments   [vol. %]:       10.00       30.00       50.00       55.00
 Soil Albedo (Moist)      :        0.12        0.12        0.12        0.12
 Erosion K                :        0.28        0.28        0.28        0.28
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
 Calcium Carbonate        :        0.00        0.00        0.00        0.00
 Soil pH                  :        5.40        5.10        5.00        5.00
