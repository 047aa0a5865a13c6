/*
 * Fills the English word list by giving AgregarCategoria a name and one long text per category, in
 * the comma-separated form that Categorias::CadenaDePalabras splits and trims. The compiler joins
 * the quoted pieces with nothing between them, so the comma and space that end a piece keep its
 * last word apart from the first word of the next. The final piece has no comma at its end, since
 * splitting would turn that into an empty word. Some words occur in several categories, so a word
 * alone does not tell its category.
 */
#include "framework/words/PalabrasEn.h"

namespace Utilidades {

// The 19 English categories, in their fixed order.
PalabrasEn::PalabrasEn() {
    // A comma lost at the end of a piece still compiles: "Throat " followed by "Shoulder" would
    // become the single word "Throat Shoulder", because trimming removes white space only at the
    // ends. Eye also begins Eyebrow and Eyelash, so a comparison by prefix would confuse the
    // three. Nail is in "Tools" as well.
    AgregarCategoria("the body",
                     "Joint, Chin, Mouth, Head, Face, Hair, Eye, Ear, Nose, Lip, Tongue, Tooth, Neck, Throat, "
                     "Shoulder, Arm, Elbow, Wrist, Hand, Finger, Thumb, Nail, Chest, Breast, Back, Spine, "
                     "Waist, Hip, Stomach, Belly, Leg, Thigh, Knee, Calf, Shin, Ankle, Foot, Heel, Toe, Skin, "
                     "Bone, Muscle, Heart, Lung, Liver, Kidney, Brain, Blood, Vein, Skull, Rib, Cheek, "
                     "Forehead, Eyebrow, Eyelash, Jaw, Navel");
    // Chicken, Lamb, Duck, Turkey, Fish, Crab, Lobster and Salmon are also in "food". Turkey is a
    // country too, Mouse is in "The Office" and Buffalo is in "City". A search for one of these
    // across all categories can therefore find more than one match, and the category has to be
    // kept along with the word.
    AgregarCategoria("animals",
                     "Dog, Cat, Horse, Cow, Pig, Sheep, Goat, Chicken, Duck, Goose, Turkey, Rabbit, Mouse, "
                     "Rat, Hamster, Squirrel, Fox, Wolf, Bear, Lion, Tiger, Leopard, Cheetah, Jaguar, Panther, "
                     "Elephant, Giraffe, Zebra, Hippopotamus, Rhinoceros, Camel, Kangaroo, Koala, Monkey, "
                     "Gorilla, Chimpanzee, Baboon, Deer, Moose, Elk, Reindeer, Buffalo, Bison, Donkey, Mule, "
                     "Ox, Bull, Lamb, Puppy, Kitten, Bat, Hedgehog, Beaver, Otter, Badger, Skunk, Raccoon, "
                     "Hare, Lizard, Snake, Crocodile, Alligator, Turtle, Tortoise, Frog, Toad, Salamander, "
                     "Fish, Shark, Whale, Dolphin, Seal, Walrus, Octopus, Squid, Crab, Lobster, Shrimp, "
                     "Jellyfish, Starfish, Eagle, Hawk, Falcon, Owl, Parrot, Pigeon, Dove, Sparrow, Crow, "
                     "Raven, Swan, Penguin, Ostrich, Flamingo, Peacock, Stork, Pelican, Seagull, Woodpecker, "
                     "Hummingbird, Bee, Wasp, Ant, Fly, Mosquito, Butterfly, Moth, Spider, Scorpion, Beetle, "
                     "Ladybird, Grasshopper, Cricket, Snail, Worm, Hyena, Panda, Llama, Salmon");
    // Doctor and Nurse are repeated in "Health", Pilot and Driver in "Transport, travel", and
    // Secretary in "The Office". Actor and Actress, like Waiter and Waitress, are separate entries
    // that begin alike, so a guess has to be compared to its end before it is accepted or turned
    // down.
    AgregarCategoria("Professions",
                     "Doctor, Nurse, Teacher, Lawyer, Engineer, Architect, Dentist, Pilot, Farmer, Baker, "
                     "Butcher, Cook, Chef, Waiter, Waitress, Carpenter, Plumber, Electrician, Mechanic, "
                     "Painter, Builder, Firefighter, Policeman, Soldier, Sailor, Fisherman, Journalist, "
                     "Writer, Actor, Actress, Singer, Musician, Dancer, Photographer, Designer, Programmer, "
                     "Scientist, Chemist, Pharmacist, Accountant, Banker, Secretary, Receptionist, Cashier, "
                     "Salesman, Librarian, Postman, Driver, Judge, Gardener, Hairdresser, Barber, Tailor, "
                     "Surgeon, Psychologist, Translator, Veterinarian");
    // All entries are adjectives, which is why Patient can stand here and, as a noun, in "Health"
    // too. Careful and Careless differ only after their fifth letter. Short is one letter away
    // from Shorts in "Clothes", so cutting off a final s to compare words would make those two
    // equal.
    AgregarCategoria("Describing people",
                     "Tall, Short, Thin, Fat, Slim, Young, Old, Handsome, Beautiful, Pretty, Ugly, Blonde, "
                     "Bald, Strong, Weak, Kind, Friendly, Shy, Funny, Serious, Clever, Intelligent, Stupid, "
                     "Lazy, Honest, Polite, Rude, Generous, Selfish, Brave, Patient, Nervous, Calm, Happy, "
                     "Sad, Angry, Cheerful, Quiet, Noisy, Proud, Modest, Curious, Careful, Careless, Creative, "
                     "Loyal, Jealous, Stubborn, Sensitive, Ambitious, Charming, Elegant, Tidy, Messy, Rich, "
                     "Poor, Wise, Gentle, Cruel, Talkative");
    // The shortest list, with 31 words, so a draw without repeats can give 31 at most before it
    // has to start again or change category. Some words lie inside others: Apple in Pineapple,
    // Melon in Watermelon and Grape in Grapefruit. A plain substring search would take one for the
    // other.
    AgregarCategoria("fruit",
                     "Avocado, Apricot, Bilberry, Apple, Banana, Orange, Lemon, Lime, Grape, Pear, Peach, "
                     "Plum, Cherry, Strawberry, Raspberry, Blackberry, Blueberry, Pineapple, Mango, Papaya, "
                     "Melon, Watermelon, Kiwi, Coconut, Fig, Date, Pomegranate, Grapefruit, Tangerine, Guava, "
                     "Quince");
    // Holds 33 words, two more than "fruit", which makes it the next one to run out in a draw
    // without repeats. Pepper is also in "food", where it stands beside Salt. Tomato and Pumpkin
    // are listed here and not under "fruit", so moving them would change which category accepts
    // them.
    AgregarCategoria("Vegetables",
                     "Carrot, Potato, Tomato, Onion, Garlic, Lettuce, Cabbage, Cucumber, Pepper, Spinach, "
                     "Broccoli, Cauliflower, Celery, Pea, Bean, Corn, Pumpkin, Courgette, Aubergine, Radish, "
                     "Turnip, Beetroot, Leek, Asparagus, Artichoke, Mushroom, Parsnip, Kale, Chard, Squash, "
                     "Shallot, Okra, Fennel");
    // Pâté and Crêpe are the only words in these lists with letters outside ASCII. In UTF-8 Pâté
    // has four letters but six bytes, and Crêpe five letters but six bytes, so std::string::size()
    // does not give their number of letters, and walking the string byte by byte would cut a
    // letter in two. The source has to be read in the encoding it was saved in, or these two words
    // come out changed.
    AgregarCategoria("food",
                     "Bread, Butter, Cheese, Milk, Egg, Meat, Beef, Pork, Ham, Bacon, Sausage, Chicken, Lamb, "
                     "Fish, Rice, Pasta, Spaghetti, Noodles, Soup, Salad, Sandwich, Pizza, Hamburger, Steak, "
                     "Chips, Cake, Biscuit, Cookie, Chocolate, Sugar, Salt, Pepper, Honey, Jam, Yoghurt, "
                     "Cream, Oil, Vinegar, Flour, Cereal, Porridge, Pancake, Waffle, Toast, Omelette, Sauce, "
                     "Ketchup, Mustard, Mayonnaise, Pie, Tart, Pudding, Dessert, Sweets, Candy, Lollipop, "
                     "Popcorn, Crisps, Nuts, Peanut, Almond, Walnut, Hazelnut, Pistachio, Raisin, Olive, Tofu, "
                     "Sushi, Curry, Stew, Roast, Barbecue, Kebab, Taco, Burrito, Lasagne, Risotto, Paella, "
                     "Couscous, Hummus, Falafel, Bagel, Croissant, Muffin, Doughnut, Brownie, Cupcake, Scone, "
                     "Pretzel, Cracker, Breakfast, Lunch, Dinner, Supper, Snack, Meal, Juice, Water, Coffee, "
                     "Tea, Wine, Beer, Lemonade, Smoothie, Milkshake, Cocoa, Broth, Gravy, Custard, Jelly, "
                     "Marmalade, Syrup, Caramel, Vanilla, Cinnamon, Ginger, Mint, Basil, Parsley, Oregano, "
                     "Thyme, Rosemary, Saffron, Paprika, Nutmeg, Turkey, Duck, Salmon, Tuna, Prawn, Crab, "
                     "Lobster, Mussel, Sardine, Cod, Pâté, Sorbet, Crêpe");
    // Universe is in the list as well as in the category's name, so the two strings have to be
    // told apart by their role and not by their text. Meteor is the start of Meteorite, and both
    // are full entries; a match on Meteor must therefore not end the search for the longer word.
    AgregarCategoria("The Universe",
                     "Sun, Moon, Star, Planet, Earth, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, "
                     "Pluto, Comet, Asteroid, Meteor, Meteorite, Galaxy, Nebula, Universe, Space, Orbit, "
                     "Gravity, Eclipse, Constellation, Satellite, Telescope, Astronaut, Rocket, Spaceship, "
                     "Cosmos, Supernova, Quasar, Pulsar, Atmosphere, Crater, Light, Vacuum, Sky, Horizon, "
                     "Observatory, Astronomy, Cosmonaut, Alien, Zodiac");
    // Map, Compass and Border are repeated in "Transport, travel". Country is an entry here, while
    // the countries themselves are under "Country, Nation". North, South, East and West are
    // separate words, which fits the rule kept in all the lists that an entry has no space or
    // hyphen inside it.
    AgregarCategoria("Geography",
                     "Mountain, Hill, Valley, River, Lake, Sea, Ocean, Island, Peninsula, Continent, Desert, "
                     "Forest, Jungle, Beach, Coast, Cliff, Cave, Volcano, Glacier, Canyon, Plain, Plateau, "
                     "Delta, Bay, Gulf, Strait, Channel, Cape, Archipelago, Reef, Lagoon, Swamp, Marsh, "
                     "Waterfall, Stream, Spring, Pond, Estuary, Fjord, Dune, Oasis, Prairie, Savanna, Tundra, "
                     "Steppe, Meadow, Field, Ridge, Peak, Summit, Slope, Gorge, Pass, Border, Frontier, "
                     "Country, Region, Province, Territory, Equator, Tropic, Pole, Hemisphere, Latitude, "
                     "Longitude, Map, Atlas, Globe, Compass, North, South, East, West, Climate, Earthquake, "
                     "Landscape");
    // Health is both the category's name and its first word. Doctor and Nurse also belong to
    // "Professions", and Patient to "Describing people", so removing one of them here leaves the
    // other copy in place; a change of spelling has to be made in both.
    AgregarCategoria("Health",
                     "Health, Illness, Disease, Doctor, Nurse, Hospital, Clinic, Medicine, Pill, Tablet, "
                     "Injection, Vaccine, Fever, Cough, Cold, Flu, Headache, Toothache, Pain, Wound, Injury, "
                     "Bruise, Fracture, Bandage, Plaster, Surgery, Operation, Patient, Ambulance, Pharmacy, "
                     "Prescription, Allergy, Infection, Virus, Bacteria, Diet, Exercise, Sleep, Stress, Pulse, "
                     "Diabetes, Asthma, Thermometer, Syringe, Symptom, Diagnosis, Vitamin");
    // The comma in the name is part of the name: it is in the first argument and not in the word
    // text. Countries written with several words are left out, in keeping with the one-word
    // entries. The list is in alphabetical order, which makes a repeated or missing entry easy to
    // spot, so a new country should go in its place. Niger is also the start of Nigeria.
    AgregarCategoria("Country, Nation",
                     "Afghanistan, Albania, Algeria, Andorra, Angola, Argentina, Armenia, Australia, Austria, "
                     "Azerbaijan, Bahamas, Bahrain, Bangladesh, Barbados, Belarus, Belgium, Belize, Benin, "
                     "Bhutan, Bolivia, Botswana, Brazil, Brunei, Bulgaria, Burundi, Cambodia, Cameroon, "
                     "Canada, Chad, Chile, China, Colombia, Comoros, Congo, Croatia, Cuba, Cyprus, Czechia, "
                     "Denmark, Djibouti, Dominica, Ecuador, Egypt, Eritrea, Estonia, Eswatini, Ethiopia, Fiji, "
                     "Finland, France, Gabon, Gambia, Georgia, Germany, Ghana, Greece, Grenada, Guatemala, "
                     "Guinea, Guyana, Haiti, Honduras, Hungary, Iceland, India, Indonesia, Iran, Iraq, "
                     "Ireland, Israel, Italy, Jamaica, Japan, Jordan, Kazakhstan, Kenya, Kiribati, Kuwait, "
                     "Kyrgyzstan, Laos, Latvia, Lebanon, Lesotho, Liberia, Libya, Liechtenstein, Lithuania, "
                     "Luxembourg, Madagascar, Malawi, Malaysia, Maldives, Mali, Malta, Mauritania, Mauritius, "
                     "Mexico, Micronesia, Moldova, Monaco, Mongolia, Montenegro, Morocco, Mozambique, Myanmar, "
                     "Namibia, Nauru, Nepal, Netherlands, Nicaragua, Niger, Nigeria, Norway, Oman, Pakistan, "
                     "Palau, Panama, Paraguay, Peru, Philippines, Poland, Portugal, Qatar, Romania, Russia, "
                     "Rwanda, Samoa, Senegal, Serbia, Seychelles, Singapore, Slovakia, Slovenia, Somalia, "
                     "Spain, Sudan, Suriname, Sweden, Switzerland, Syria, Tajikistan, Tanzania, Thailand, "
                     "Togo, Tonga, Tunisia, Turkey, Turkmenistan, Tuvalu, Uganda, Ukraine, Uruguay, "
                     "Uzbekistan, Vanuatu, Venezuela, Vietnam, Yemen, Zambia, Zimbabwe");
    // This list overlaps others more than its name suggests: Chair, Lamp, Drawer and Shelf are in
    // "The house", Ruler, File, Scissors and Glue in "Tools", Contract and Invoice in "Economy,
    // Commerce", Mouse in "animals" and Secretary in "Professions". Pen begins Pencil, and Staple
    // begins Stapler.
    AgregarCategoria("The Office",
                     "Desk, Chair, Computer, Keyboard, Screen, Monitor, Mouse, Printer, Scanner, Photocopier, "
                     "Telephone, Fax, Paper, Pen, Pencil, Eraser, Ruler, Stapler, Staple, Scissors, Glue, "
                     "Envelope, Stamp, Folder, File, Binder, Notebook, Calendar, Diary, Clock, Lamp, Drawer, "
                     "Cabinet, Shelf, Bin, Calculator, Boss, Manager, Colleague, Secretary, Meeting, Report, "
                     "Contract, Invoice, Email, Letter, Document, Deadline");
    // House appears in the name and as the first word. Knife is also in "Tools", Gate in
    // "Transport, travel" and Bath in "City", where it is a place. Cup is the start of Cupboard,
    // Hall of Hallway and Door of Doorbell, so these pairs need a comparison of the whole word.
    AgregarCategoria("The house",
                     "House, Home, Roof, Wall, Floor, Ceiling, Door, Window, Stairs, Kitchen, Bathroom, "
                     "Bedroom, Lounge, Hall, Hallway, Garage, Garden, Attic, Basement, Cellar, Balcony, "
                     "Terrace, Chimney, Fireplace, Sofa, Couch, Armchair, Table, Chair, Bed, Pillow, Blanket, "
                     "Sheet, Mattress, Wardrobe, Cupboard, Drawer, Shelf, Bookcase, Mirror, Lamp, Curtain, "
                     "Carpet, Rug, Sink, Tap, Bath, Shower, Toilet, Towel, Soap, Fridge, Freezer, Oven, "
                     "Cooker, Microwave, Dishwasher, Kettle, Toaster, Blender, Plate, Bowl, Cup, Mug, Glass, "
                     "Fork, Knife, Spoon, Pan, Pot, Television, Radio, Heater, Radiator, Fan, Broom, Mop, "
                     "Bucket, Doorbell, Key, Lock, Gate, Fence, Hedge, Lawn, Porch, Cushion, Vase");
    // Things worn in pairs or with two legs are in the plural, such as Socks, Gloves and Jeans,
    // and the rest mostly in the singular. An answer typed as Sock would not equal the entry.
    // British and American names stand side by side as separate words: Trainers and Sneakers,
    // Jumper and Sweater.
    AgregarCategoria("Clothes",
                     "Shirt, Blouse, Trousers, Jeans, Shorts, Skirt, Dress, Suit, Jacket, Coat, Raincoat, "
                     "Sweater, Jumper, Cardigan, Hoodie, Vest, Waistcoat, Pyjamas, Nightgown, Underwear, "
                     "Knickers, Bra, Socks, Tights, Stockings, Shoes, Boots, Sandals, Slippers, Trainers, "
                     "Sneakers, Hat, Cap, Beanie, Scarf, Gloves, Mittens, Belt, Tie, Uniform, Overalls, Apron, "
                     "Swimsuit, Bikini, Tracksuit, Leggings, Blazer, Poncho, Kimono, Tuxedo");
    // As with "Country, Nation", the comma belongs to the name. Lorry and Truck, or Motorway and
    // Highway, are separate entries although they mean the same, so a player who gives the other
    // name has not matched the word. Spellings are British, as in Tyre and Kilometre. Car begins
    // Caravan, Carriage and Cart, and Port ends Airport and Passport.
    AgregarCategoria("Transport, travel",
                     "Car, Bus, Train, Tram, Taxi, Bicycle, Bike, Motorbike, Motorcycle, Scooter, Lorry, "
                     "Truck, Van, Coach, Plane, Aeroplane, Helicopter, Ship, Boat, Ferry, Yacht, Canoe, Kayak, "
                     "Raft, Submarine, Underground, Subway, Metro, Station, Airport, Port, Harbour, Platform, "
                     "Ticket, Passport, Visa, Luggage, Suitcase, Backpack, Bag, Map, Guidebook, Hotel, Hostel, "
                     "Motel, Camping, Tent, Caravan, Holiday, Vacation, Trip, Journey, Voyage, Tour, Tourist, "
                     "Traveller, Passenger, Driver, Pilot, Captain, Crew, Steward, Road, Street, Avenue, "
                     "Motorway, Highway, Bridge, Tunnel, Roundabout, Crossroads, Junction, Traffic, Signpost, "
                     "Lane, Pavement, Parking, Petrol, Fuel, Diesel, Engine, Wheel, Tyre, Brake, Seatbelt, "
                     "Departure, Arrival, Delay, Timetable, Booking, Reservation, Flight, Runway, Terminal, "
                     "Gate, Customs, Border, Cruise, Excursion, Sightseeing, Souvenir, Postcard, Camera, "
                     "Sunglasses, Resort, Destination, Route, Distance, Speed, Kilometre, Mile, Compass, "
                     "Railway, Track, Carriage, Wagon, Locomotive, Cart, Sledge, Sleigh, Balloon, Glider, Jet, "
                     "Ride, Fare, Toll, Horn, Headlight, Windscreen, Bumper, Cabin, Deck, Anchor, Sail, Oar, "
                     "Pier, Dock, Lighthouse");
    // Both words of the name, Economy and Commerce, are also entries near the end of the text.
    // Employment lies inside Unemployment, and Employee and Employer differ only in their last
    // letter, so neither a substring search nor a loose comparison can separate them. Contract and
    // Invoice are shared with "The Office".
    AgregarCategoria("Economy, Commerce",
                     "Money, Cash, Coin, Banknote, Bank, Account, Credit, Debit, Loan, Mortgage, Interest, "
                     "Debt, Tax, Price, Cost, Value, Profit, Loss, Income, Salary, Wage, Budget, Investment, "
                     "Investor, Shares, Stock, Market, Trade, Export, Import, Business, Company, Firm, "
                     "Corporation, Industry, Factory, Shop, Store, Supermarket, Customer, Client, Seller, "
                     "Buyer, Merchant, Retailer, Wholesaler, Supplier, Product, Goods, Service, Sale, "
                     "Discount, Bargain, Receipt, Invoice, Bill, Payment, Cheque, Wallet, Purse, Inflation, "
                     "Recession, Growth, Crisis, Unemployment, Employment, Job, Worker, Employee, Employer, "
                     "Union, Strike, Contract, Deal, Negotiation, Competition, Monopoly, Brand, Advertising, "
                     "Marketing, Revenue, Expense, Savings, Pension, Insurance, Currency, Euro, Dollar, Pound, "
                     "Exchange, Auction, Capital, Wealth, Poverty, Economy, Commerce, Entrepreneur");
    // This list does not run parallel to "Country, Nation": the fourth country is Andorra, but the
    // fourth capital is Luanda, so a capital cannot be paired with its country by position.
    // Djibouti, Luxembourg, Monaco and Singapore are in both lists. Names such as Bogota, Asuncion
    // and Yaounde are written without accents, which keeps each letter to one byte.
    AgregarCategoria("country capital",
                     "Kabul, Tirana, Algiers, Luanda, Yerevan, Canberra, Vienna, Baku, Nassau, Manama, Dhaka, "
                     "Bridgetown, Minsk, Brussels, Belmopan, Bern, Thimphu, Sucre, Sarajevo, Gaborone, "
                     "Brasilia, Sofia, Ouagadougou, Praia, Yaounde, Ottawa, Bangui, Santiago, Beijing, Bogota, "
                     "Moroni, Kinshasa, Brazzaville, Zagreb, Havana, Nicosia, Prague, Copenhagen, Djibouti, "
                     "Roseau, Quito, Cairo, Malabo, Asmara, Tallinn, Mbabane, Suva, Helsinki, Paris, "
                     "Libreville, Banjul, Tbilisi, Berlin, Accra, Athens, Conakry, Bissau, Georgetown, "
                     "Tegucigalpa, Budapest, Reykjavik, Jakarta, Tehran, Baghdad, Dublin, Jerusalem, Rome, "
                     "Kingston, Tokyo, Amman, Astana, Nairobi, Pristina, Bishkek, Vientiane, Riga, Beirut, "
                     "Maseru, Monrovia, Tripoli, Vaduz, Vilnius, Luxembourg, Antananarivo, Lilongwe, Male, "
                     "Bamako, Valletta, Nouakchott, Chisinau, Monaco, Ulaanbaatar, Podgorica, Rabat, Maputo, "
                     "Naypyidaw, Windhoek, Kathmandu, Amsterdam, Wellington, Managua, Niamey, Abuja, "
                     "Pyongyang, Skopje, Oslo, Muscat, Islamabad, Asuncion, Lima, Manila, Warsaw, Lisbon, "
                     "Doha, Bucharest, Moscow, Kigali, Apia, Riyadh, Dakar, Belgrade, Victoria, Freetown, "
                     "Singapore, Bratislava, Ljubljana, Honiara, Mogadishu, Pretoria, Seoul, Juba, Madrid, "
                     "Colombo, Khartoum, Paramaribo, Stockholm, Damascus, Taipei, Dushanbe, Dodoma, Bangkok, "
                     "Dili, Lome, Tunis, Ankara, Ashgabat, Kampala, Kyiv, London, Washington, Montevideo, "
                     "Tashkent, Caracas, Hanoi, Sanaa, Lusaka, Harare");
    // Nail is also in "the body", Knife in "The house", and Ruler, File, Scissors and Glue in "The
    // Office". Nut is here in the singular and Nuts is in "food". Screw begins Screwdriver, and
    // Hammer ends Sledgehammer, which is written with a small h inside, so a case-sensitive search
    // for Hammer does not find it there.
    AgregarCategoria("Tools",
                     "Hammer, Nail, Screw, Screwdriver, Spanner, Wrench, Pliers, Saw, Drill, Chisel, File, "
                     "Sandpaper, Axe, Hatchet, Shovel, Spade, Rake, Hoe, Pitchfork, Wheelbarrow, Ladder, Tape, "
                     "Ruler, Level, Clamp, Vice, Anvil, Crowbar, Mallet, Trowel, Brush, Roller, Scissors, "
                     "Knife, Blade, Shears, Scythe, Sickle, Bolt, Nut, Washer, Hinge, Glue, Rope, Chain, Hook, "
                     "Pulley, Lever, Wedge, Sledgehammer, Toolbox, Workbench, Grinder");
    // The longest list. The stretch from London to Wellington repeats entries of "country
    // capital", with Delhi as the one exception, and Victoria further down is in both lists too. A
    // draw from the two categories together can therefore give the same city twice. Granada, the
    // city, differs by one letter from Grenada in "Country, Nation", so neither is a misspelling
    // of the other. Names are in ASCII without accents, as in Malmo and Dusseldorf.
    AgregarCategoria("City",
                     "Shanghai, Mumbai, Istanbul, Karachi, Lagos, Osaka, Chicago, Houston, Phoenix, "
                     "Philadelphia, Dallas, Austin, Seattle, Denver, Miami, Atlanta, Detroit, Toronto, "
                     "Montreal, Vancouver, Calgary, Sydney, Melbourne, Brisbane, Perth, Adelaide, Auckland, "
                     "Manchester, Liverpool, Birmingham, Glasgow, Edinburgh, Leeds, Bristol, Hamburg, Munich, "
                     "Cologne, Frankfurt, Stuttgart, Dresden, Leipzig, Milan, Naples, Turin, Florence, Venice, "
                     "Genoa, Bologna, Palermo, Barcelona, Valencia, Seville, Bilbao, Malaga, Zaragoza, "
                     "Marseille, Lyon, Toulouse, Nice, Bordeaux, Lille, Nantes, Strasbourg, Porto, Rotterdam, "
                     "Antwerp, Ghent, Geneva, Zurich, Basel, Krakow, Gdansk, Wroclaw, Poznan, Kharkiv, Odesa, "
                     "Lviv, Novosibirsk, Kazan, Samara, Omsk, Yekaterinburg, Vladivostok, Izmir, Bursa, "
                     "Antalya, Alexandria, Casablanca, Marrakesh, Fez, Tangier, Durban, Johannesburg, Mombasa, "
                     "Kano, Ibadan, Dubai, Sharjah, Jeddah, Mecca, Medina, Isfahan, Tabriz, Shiraz, Mashhad, "
                     "Basra, Mosul, Aleppo, Lahore, Faisalabad, Peshawar, Kolkata, Chennai, Bangalore, "
                     "Hyderabad, Ahmedabad, Pune, Surat, Jaipur, Lucknow, Kanpur, Nagpur, Chittagong, "
                     "Guangzhou, Shenzhen, Chongqing, Tianjin, Wuhan, Chengdu, Nanjing, Hangzhou, Harbin, "
                     "Shenyang, Qingdao, Dalian, Suzhou, Kunming, Busan, Incheon, Daegu, Yokohama, Nagoya, "
                     "Sapporo, Kobe, Kyoto, Fukuoka, Hiroshima, Sendai, Surabaya, Bandung, Medan, Cebu, Davao, "
                     "Haiphong, Mandalay, Yangon, Phuket, Almaty, Samarkand, Bukhara, Guadalajara, Monterrey, "
                     "Puebla, Tijuana, Cancun, Acapulco, Medellin, Cali, Barranquilla, Cartagena, Guayaquil, "
                     "Cusco, Arequipa, Valparaiso, Rosario, Cordoba, Mendoza, Salvador, Recife, Fortaleza, "
                     "Curitiba, Manaus, Belem, London, Paris, Berlin, Madrid, Rome, Lisbon, Vienna, Prague, "
                     "Budapest, Warsaw, Moscow, Athens, Dublin, Oslo, Stockholm, Helsinki, Copenhagen, "
                     "Amsterdam, Brussels, Tokyo, Seoul, Beijing, Bangkok, Jakarta, Manila, Hanoi, Delhi, "
                     "Cairo, Nairobi, Lima, Bogota, Caracas, Santiago, Havana, Ottawa, Canberra, Wellington, "
                     "Oxford, Cambridge, Cardiff, Belfast, Newcastle, Sheffield, Brighton, Plymouth, "
                     "Southampton, Portsmouth, York, Bath, Aberdeen, Cork, Boston, Baltimore, Pittsburgh, "
                     "Cleveland, Cincinnati, Columbus, Indianapolis, Milwaukee, Minneapolis, Memphis, "
                     "Nashville, Louisville, Charlotte, Raleigh, Richmond, Orlando, Tampa, Jacksonville, "
                     "Portland, Sacramento, Oakland, Honolulu, Anchorage, Albuquerque, Tucson, Buffalo, "
                     "Rochester, Quebec, Winnipeg, Edmonton, Halifax, Victoria, Hamilton, Christchurch, "
                     "Dunedin, Darwin, Hobart, Salzburg, Innsbruck, Bremen, Hanover, Nuremberg, Dusseldorf, "
                     "Bonn, Heidelberg, Verona, Pisa, Siena, Granada, Murcia, Alicante, Valladolid, Vigo, "
                     "Oviedo, Santander, Pamplona, Salamanca, Toledo, Cadiz, Avignon, Montpellier, Grenoble, "
                     "Cannes, Utrecht, Maastricht, Bruges, Lausanne, Gothenburg, Malmo, Bergen, Thessaloniki, "
                     "Split, Dubrovnik");
}

}  // namespace Utilidades
