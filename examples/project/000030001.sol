 .Sol file Subbasin:3 HRU:1
 Soil Name: Cedar silt loam
 Soil Hydrologic Group: B
 Maximum rooting depth(m) :      1600.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.400
 Texture 1                :
 Depth                [mm]:      230.00      600.00     1100.00     1600.00
 Bulk Density Moist [g/cc]:        1.35        1.40        1.45        1.50
 Ave. AW Incl. Rock Frag  :        0.22        0.20        0.17        0.15
 Ksat. (est.)      [mm/hr]:       25.00       12.00        8.00        5.00
 Organic Carbon [weight %]:        1.80        0.90        0.40        0.20
 Clay           [weight %]:       18.00       26.00       30.00       28.00
 Silt           [weight %]:       70.00       64.00       60.00       60.00
 Sand           [weight %]:       12.00       10.00       10.00       12.00
 Rock Fragments   [vol. %]:        0.00        0.00        1.00        2.00
 Soil Albedo (Moist)      :        0.13        0.13        0.13        0.13
 Erosion K                :        0.37        0.37        0.37        0.37
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
 Calcium Carbonate        :        0.00        0.00        0.00        0.00
 Soil pH                  :        6.40        6.20        6.00        6.30
